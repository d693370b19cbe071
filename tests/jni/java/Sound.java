package game.sweetspot;

final class Sound {
    static native void nativeSoundLoaded();
}
