#pragma once

#include <future>
#include <memory>

#include "host/TextSetter.h"

struct _PangoContext;

namespace platform {

// Sets text with Pango and paints it with Cairo: bold Quicksand, and Noto for the scripts that Quicksand lacks. The
// fonts are looked for on first use, unless they have been prepared.
class PangoTextSetter : public engine::TextSetter {
public:
    void prepareFonts() override;
    engine::TextMetrics measure(const std::string& text, const engine::TextStyle& style) override;
    engine::PaintedText paint(const std::string& text, const engine::TextStyle& style, std::size_t shownBytes,
                              float density) override;

private:
    _PangoContext& getContext();

    std::shared_ptr<_PangoContext> context;
    // With fonts of its own, as they cannot be shared between threads. Once it is ready it replaces the other.
    std::future<std::shared_ptr<_PangoContext>> prepared;
};

}  // namespace platform
