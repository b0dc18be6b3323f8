/*
 * Entry point that runs the platform application's event loop and returns its status.
 */
#include "platform/gui/Application.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  return app.Run();
}
