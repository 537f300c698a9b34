#pragma once

#include <memory>

#include "host/TextSetter.h"

struct _PangoContext;

namespace platform {

// Sets text with Pango and paints it with Cairo: bold Quicksand, and Noto for the scripts that Quicksand lacks. The
// fonts are looked for on first use.
class PangoTextSetter : public engine::TextSetter {
public:
    engine::TextMetrics measure(const std::string& text, const engine::TextStyle& style) override;
    engine::PaintedText paint(const std::string& text, const engine::TextStyle& style, std::size_t shownBytes,
                              float density) override;

private:
    _PangoContext& getContext();

    std::shared_ptr<_PangoContext> context;
};

}  // namespace platform
