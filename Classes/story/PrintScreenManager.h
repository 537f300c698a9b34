#pragma once

#include "Game.h"
#include "core/Singleton.h"
#include "graphics/RenderTexture.h"

namespace bonbon {

// Takes a picture of the screen, and writes it where the Java side wants it.
class PrintScreenManager : public Singleton<PrintScreenManager> {
public:
    // The screen and its popups, without the persistent buttons, the effect layer or the banner. It is the same node
    // every time.
    RenderTexture& printScreen();

    void savePrintScreen();
    void sendEmailPrintScreen();
    // Writes the picture, unless it has been written, and a moment later calls savePrintScreening().
    void beginSavePrintScreen();
    // Tells the Java side that the file is ready.
    void savePrintScreening() const;

private:
    enum class SaveMode { Album = 1, Email };

    bool writePicture() const;

    Held<RenderTexture> screenTexture;
    bool saved = false;
    SaveMode saveMode = SaveMode::Album;
};

inline PrintScreenManager& screenshots() {
    return PrintScreenManager::getInstance();
}

}  // namespace bonbon
