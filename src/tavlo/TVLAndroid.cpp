#include "tavlo/TVLAndroid.h"

#include <optional>

namespace Tavlo {
namespace {

std::optional<TVLAndroid> instance;

} // namespace

TVLAndroid *TVLAndroid::sharedAndroid() {
  return instance ? &*instance : &instance.emplace();
}

void TVLAndroid::end() { instance.reset(); }

void TVLAndroid::onBack() {
  if (m_delegate)
    m_delegate->onAndroidHardBack();
}

void TVLAndroid::onMenu() {
  if (m_delegate)
    m_delegate->onAndroidHardMenu();
}

void TVLAndroid::onButton(int keyCode) {
  if (m_delegate)
    m_delegate->onAndroidHardButton(keyCode);
}

} // namespace Tavlo
