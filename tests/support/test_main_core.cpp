/*
 * Runs every test under a fresh home, made before the application so it starts there.
 */
#include <gtest/gtest.h>

#include "platform/core/CoreApplication.h"
#include "support/TestEnv.h"

int main(int argc, char** argv) {
  testenv::IsolateHome();
  platform::CoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
