#pragma once

/// Runs for a tap `a_iFramesOff` frames from the sweet spot. Five off takes the edge; more misses the ball.
int rawResultForTiming(int a_iFramesOff);

/// How many frames after the sweet spot a tap gives this result.
int framesOffForResult(int a_iResult);
