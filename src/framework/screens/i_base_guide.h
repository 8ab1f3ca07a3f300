#pragma once
// The tutorial hook of views and boards: the tutorial arms an object with a guide id, and the object hands itself
// to the tutorial when it has finished building.
class IBaseGuide {
  public:
    virtual ~IBaseGuide() = default;
    virtual void addGuideEvent(int id) = 0;
    virtual void removeGuideEvent() = 0;
    virtual void sendGuideEvent() = 0;
    virtual int getGuideID() = 0;
};
