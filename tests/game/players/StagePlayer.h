#pragma once

#include <filesystem>

#include "graphics/Image.h"
#include "headless/Recording.h"

// Plays the display stage by touch.
namespace bonbon::stage {

// Waits for the stage, closes the suggested apps, and returns when the side bar takes presses.
void begin();

void openCamera();
// Drags the zoom knob down by that many of its own points, or up.
void dragKnob(float points);
// Returns when the flash is over and the preview shows.
void pressShutter();
// Taps the preview's save button, with the Java side naming that file, and waits until it would be told.
void savePhoto(platform::RecordingJava& java, const std::filesystem::path& file);
void closePreview();
void closeCamera();

// All of these in turn, without zoom.
void photograph(platform::RecordingJava& java, const std::filesystem::path& file);
// The same. Answers what is in the file; empty if nothing was written.
engine::Image takePhoto(platform::RecordingJava& java, const std::filesystem::path& file);

}  // namespace bonbon::stage
