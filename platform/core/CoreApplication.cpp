/*
 * Keeps the QCoreApplication inside a private struct behind a pointer, so the header needs no Qt
 * include.
 */
#include "platform/core/CoreApplication.h"

#include <QCoreApplication>

namespace platform {
struct CoreApplication::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {}
  QCoreApplication app;
};
CoreApplication::CoreApplication(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}
CoreApplication::~CoreApplication() = default;
}  // namespace platform
