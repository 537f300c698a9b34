package isle.bonbon;

/**
 * What the game asks of the app. This sample shows nothing; a real app replaces it, and may leave out any method. The
 * calls come on the game's thread, in the middle of a frame, so they must not block.
 */
public final class AppHelper {
    private AppHelper() {}

    /** A number from 1 to 13, as in docs/android.md. */
    public static String getLanguage() {
        Requests.note("getLanguage");
        return System.getProperty("bonbon.language", "2");
    }

    /** In pixels. It is first asked at the launch, before any banner has loaded. */
    public static String getBannerHeight() {
        Requests.note("getBannerHeight");
        return System.getProperty("bonbon.bannerHeight", "0");
    }

    /** Must be answered, now or later, or the game stays on its logo. */
    public static void showSplash() {
        Requests.note("showSplash");
        ADSplashActivity.onSplashClose();
    }

    /** The title screen is shown for the first time. */
    public static void onAllInit() { Requests.note("onAllInit"); }

    /** Answered through ADBannerManager. */
    public static void showBanner() { Requests.note("showBanner"); }

    public static void hideBanner() { Requests.note("hideBanner"); }

    /** From the first network. */
    public static void showInterstitial() { Requests.note("showInterstitial"); }

    /** From the second network. */
    public static void showATInterstitial() { Requests.note("showATInterstitial"); }

    /** Load one. */
    public static void addRewardVideo() { Requests.note("addRewardVideo"); }

    /** Answered through ADRewardVideoManager. */
    public static void showRewardVideo() { Requests.note("showRewardVideo"); }

    /** Take the player to another app, by a link from the server. */
    public static void onApp(String link) { Requests.note("onApp " + link); }

    /** The same, by its package. */
    public static void onDownApp(String packageName) { Requests.note("onDownApp " + packageName); }

    /** The player has pressed the app's own button among the settings. */
    public static void showCommon() { Requests.note("showCommon"); }

    /** Open the store's rating page. */
    public static void onCommon() { Requests.note("onCommon"); }

    /** Show the privacy policy. */
    public static void onYinSiZhengCe() { Requests.note("onYinSiZhengCe"); }

    /** Show the privacy policy for children. */
    public static void onYinSiZhengCeErTong() { Requests.note("onYinSiZhengCeErTong"); }

    /** Ask for permissions. */
    public static void showAuthority() { Requests.note("showAuthority"); }

    /** Show the app's own exit dialog. */
    public static void showExit() { Requests.note("showExit"); }

    /** End the app. */
    public static void onExit() { Requests.note("onExit"); }
}
