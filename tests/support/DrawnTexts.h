#pragma once
// The texts a paint draws, read from a recording graphics context.
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Graphics.h"

namespace testenv {

inline std::vector<std::string> DrawnTexts(int width, int height,
                                           const std::function<void(platform::Graphics&)>& paint) {
  std::vector<platform::DrawCall> log;
  auto g = platform::Graphics::Recording(width, height, &log);
  paint(*g);
  std::vector<std::string> texts;
  for (const platform::DrawCall& c : log)
    if (c.kind == platform::DrawCall::Text) texts.push_back(c.text);
  return texts;
}

}  // namespace testenv
