#pragma once

/// A part of the face that the avatar editor can change, in the order of the editor's pages.
enum class FeatureType { Hair, Nose, Eyes, Moustache, Beard, Accessory, Invalid };
