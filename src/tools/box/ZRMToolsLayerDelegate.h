#pragma once

class ZRMSmithData;

/// Makes the tool box's two calls to the server, and tells the screen when one has gone through.
class ZRMToolsLayerDelegate {
public:
    /// The base is the tool with selection number 1, the material that with number 2.
    virtual void onEventToolsSmithStart(ZRMSmithData* /*smith*/) {}
    /// Every tool with a selection number is to be sold.
    virtual void onEventToolsSaleStart() {}

protected:
    ~ZRMToolsLayerDelegate() = default;
};
