/*
 * Starts the developer tools with the app's registered commands and expects the catalogue to have
 * no entry left unbound.
 */
#include "devtools/developer_tools_test.h"

namespace kivo {
namespace {

using ConsoleCatalogueTest = DeveloperToolsTest;

TEST_F(ConsoleCatalogueTest, EveryCommandAndPropertyIsBoundByItsFeature) {
  EXPECT_THAT(KivoConsole::Instance().Unbound(), testing::IsEmpty());
}

}  // namespace
}  // namespace kivo
