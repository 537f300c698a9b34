/*
 * Captures two layers into one reused texture, writes it to a path that the Java side names, and
 * calls Java when the file is there. Both kinds of save go through beginSavePrintScreen(), which
 * starts the writer and has savePrintScreening() finish it 0.3 s later. The fields saved and
 * writing describe the current picture, so a repeated request does not write it twice.
 */
#include "story/PrintScreenManager.h"

#include <filesystem>
#include <system_error>

#include "Layers.h"
#include "core/Log.h"
#include "host/Host.h"
#include "host/JavaSide.h"
#include "services/JavaClasses.h"

namespace bonbon {
namespace {

// The album is the Java side's to make. One that is not there may be on a card that has been taken out.
bool isInExistingFolder(const std::filesystem::path& file) {
    // With an error code, a failed check returns false where the other overload would throw.
    std::error_code ignored;
    return !file.has_parent_path() || std::filesystem::is_directory(file.parent_path(), ignored);
}

}  // namespace

RenderTexture& PrintScreenManager::printScreen() {
    // Both marks belong to the previous picture; left set, they would have its file announced for
    // the new one.
    saved = false;
    writing.reset();
    if (!screenTexture) screenTexture = hold(make<RenderTexture>(windowSize()));
    screenTexture->capture({&mainLayer(), &uiLayer()});
    return *screenTexture;
}

void PrintScreenManager::letGoOfPicture() {
    if (screenTexture) screenTexture->letGo();
}

void PrintScreenManager::savePrintScreen() {
    saveMode = SaveMode::Album;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    saveMode = SaveMode::Email;
    beginSavePrintScreen();
}

void PrintScreenManager::beginSavePrintScreen() {
    if (!saved && !writing) startWriting();
    if (saved || writing) runningScene().after(0.3f, [this] { savePrintScreening(); });
}

void PrintScreenManager::savePrintScreening() {
    if (writing) {
        // After a failure neither mark is set, so the next request starts writing again.
        saved = writing->finish();
        if (!saved) logProblem("The photo was not saved to {}", writing->getPath().string());
        writing.reset();
    }
    if (saved)
        host().java->call({kPictureHelper, saveMode == SaveMode::Album ? "savePrintScreen" : "sendEmailPrintScreen"});
}

void PrintScreenManager::startWriting() {
    if (!screenTexture) return;
    const std::filesystem::path path = host().java->ask({kPictureHelper, "getSDPictures"}).value_or("");
    if (path.empty()) return;
    if (!isInExistingFolder(path)) {
        logProblem("The photo was not saved to {}", path.string());
        return;
    }
    writing.emplace(screenTexture->getTexture(), path);
}

}  // namespace bonbon
