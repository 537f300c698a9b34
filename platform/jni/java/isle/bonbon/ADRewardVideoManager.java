package isle.bonbon;

/** Reports on the rewarded video. Each showRewardVideo is answered by exactly one of the last three. */
public final class ADRewardVideoManager {
    private ADRewardVideoManager() {}

    /** One is ready, also again after one was played. Items are locked only while one is. */
    public static native void onRewardVideoSuccess();

    /** It was watched to its end, which unlocks the item. */
    public static native void onRewardVideoCloseComplete();

    /** It was closed early. */
    public static native void onRewardVideoClose();

    /** It could not be played. */
    public static native void onRewardVideoFailed();
}
