package isle.bonbon;

/** Reports on the interstitials of the second network. */
public final class ADATInterstialManager {
    private ADATInterstialManager() {}

    /** One is ready. The game asks this network only once for each such report. */
    public static native void onInterstitialSuccess();

    /** One has been closed. */
    public static native void onInterstitialCloseComplete();
}
