#pragma once

#include <optional>

#include "Game.h"
#include "core/Singleton.h"
#include "graphics/PendingPng.h"
#include "graphics/RenderTexture.h"

namespace bonbon {

// Takes a picture of the screen, and writes it where the Java side wants it.
class PrintScreenManager : public Singleton<PrintScreenManager> {
public:
    // The screen and its popups, without the persistent buttons, the effect layer or the banner. It is the same node
    // every time.
    RenderTexture& printScreen();
    // Once the photo has been looked at, its window-size picture need not be kept.
    void letGoOfPicture();

    void savePrintScreen();
    void sendEmailPrintScreen();
    // Starts writing the picture, unless it has been written, and a moment later calls savePrintScreening().
    void beginSavePrintScreen();
    // Finishes writing the picture, and tells the Java side that the file is ready.
    void savePrintScreening();

private:
    enum class SaveMode { Album = 1, Email };

    // A photo of a large window takes longer to compress than a frame lasts, so it is done in that moment.
    void startWriting();

    Held<RenderTexture> screenTexture;
    std::optional<PendingPng> writing;
    bool saved = false;
    SaveMode saveMode = SaveMode::Album;
};

inline PrintScreenManager& screenshots() {
    return PrintScreenManager::getInstance();
}

}  // namespace bonbon
