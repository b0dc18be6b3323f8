/*
 * Runs every GUI test under a fresh home, made before the application so it starts there.
 */
#include <gtest/gtest.h>

#include "platform/gui/Application.h"
#include "support/TestEnv.h"

int main(int argc, char** argv) {
  testenv::IsolateHome();
  platform::Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
