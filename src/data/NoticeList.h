#pragma once

#include <utility>

#include "api/Json.h"
#include "tavlo/Prelude.h"

/// The body of the two notice managers: announcements in the server's order, to be shown once after each start.
template <class Notice>
class NoticeList : public Object {
public:
    int getNoticeCount() const { return static_cast<int>(m_notices.size()); }
    Notice* getNoticeData(int index) const { return objectAt(m_notices, index); }

    /// True only the first time it is asked, and only when there is something to show.
    bool isShowNotice() { return std::exchange(m_firstAsking, false) && !m_notices.empty(); }

protected:
    Array<Notice> m_notices;

private:
    bool m_firstAsking = true;
};
