package isle.bonbon;

/** Reports on the interstitials of the first network. The game has no use for them. */
public final class ADInterstialManager {
    private ADInterstialManager() {}

    /** One is ready. */
    public static native void onInterstitialSuccess();

    /** One has been closed. */
    public static native void onInterstitialCloseComplete();
}
