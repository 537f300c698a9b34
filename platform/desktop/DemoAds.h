#pragma once

// Plainly labelled stand-ins for the ad networks, which report to the game as real ones would.
namespace bonbon::desktop::ads {

// The second network's interstitial and a video become ready.
void load();

int getBannerHeight();
void showBanner();
void hideBanner();

void showInterstitial();
void showATInterstitial();
void showRewardVideo();

}  // namespace bonbon::desktop::ads
