#pragma once

#include "engine/core/Object.h"

#include <optional>
#include <string>

namespace Tavlo {

enum TVLAdBoardType : int { TVLAdBoardTypeNone = 0, TVLAdBoardTypeAdMob = 2 };

/// Where the banner sits. The activity gives the other values their meaning.
enum TVLAdBoardAlignment : int { TVLAdBoardAlignmentDefault = 10 };

class TVLAdBoardDelegate {
public:
    virtual void onAdBoardMade() {}
    virtual void onAdBoardClicked() {}

protected:
    ~TVLAdBoardDelegate() = default;
};

/// The one advertising banner, which the activity makes, shows and hides. Each of these steps refuses a repeat by
/// answering false; after `reset` a banner can be made again.
class TVLAdBoard : public engine::Object {
public:
    /// The game's id at an advertising service, when it has one.
    using ServiceId = std::optional<std::string>;

    static TVLAdBoard* sharedAdBoard();
    static void end();

    TVLAdBoard();

    void setDelegate(TVLAdBoardDelegate* delegate) { m_delegate = delegate; }

    void setIadID(const ServiceId& id) { m_iadId = id; }
    void setAdmobID(const ServiceId& id);
    void setAdlantisID(const ServiceId& id);

    /// Lets the activity choose the service; the listener hears when the banner is there.
    bool makeAuto(const std::string& id, TVLAdBoardAlignment alignment = TVLAdBoardAlignmentDefault);
    /// This platform has only AdMob banners, whichever type is asked for.
    bool make(TVLAdBoardType type, TVLAdBoardAlignment alignment = TVLAdBoardAlignmentDefault);
    bool isMade() const { return m_isMade; }
    TVLAdBoardType getType() const { return m_type; }
    TVLAdBoardAlignment getAlignment() const { return m_alignment; }

    bool show(bool animated);
    bool hide(bool animated);
    void reset();

    // The activity pauses and resumes its banner by itself.
    void pause() {}
    void resume() {}

    void onClickAd();
    void didEndMakeAdBoardAuto();

private:
    bool beginMaking(TVLAdBoardAlignment alignment);

    TVLAdBoardDelegate* m_delegate = nullptr;
    ServiceId m_iadId;
    ServiceId m_admobId;
    ServiceId m_adlantisId;
    TVLAdBoardType m_type = TVLAdBoardTypeNone;
    TVLAdBoardAlignment m_alignment = TVLAdBoardAlignmentDefault;
    bool m_isMade = false;
    bool m_isShown = false;
};

} // namespace Tavlo
