#include "tavlo/TVLScoreBoard.h"

#include "tavlo/TavloActivity.h"

namespace Tavlo {
namespace {

std::optional<TVLScoreBoard> instance;

} // namespace

TVLScoreBoard *TVLScoreBoard::sharedScoreBoard() {
  return instance ? &*instance : &instance.emplace();
}

void TVLScoreBoard::end() { instance.reset(); }

void TVLScoreBoard::setOpenfeintID(const std::string &id,
                                   const std::string &name,
                                   const std::string &key,
                                   const std::string &secret) {
  m_strId = id;
  m_strName = name;
  m_strKey = key;
  m_strSecret = secret;
}

bool TVLScoreBoard::auth() {
  callActivity("authOpenfeint", m_strId, m_strName, m_strKey, m_strSecret);
  return true;
}

bool TVLScoreBoard::sendScore(const std::string &boardId, std::int64_t score) {
  callActivity("sendScore", boardId, score);
  return true;
}

bool TVLScoreBoard::showScore(const std::string &boardId) {
  callActivity("showScore", boardId);
  return true;
}

} // namespace Tavlo
