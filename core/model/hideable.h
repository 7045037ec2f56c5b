#pragma once

#include "corpus_export.h"

/// Visibility state shared by figures, 3D objects, models, dimensions and sheet components. A secret
/// object is internal: never listed in project trees nor projected on sheets, whatever its visibility.
class CORPUS_EXPORT Hideable
{
public:
    Hideable() = default;
    Hideable(const Hideable&) = default;
    Hideable& operator=(const Hideable&) = default;
    virtual ~Hideable();

    virtual bool isVisible() const;
    virtual void show();
    virtual void hide();

    bool isSecret() const { return secret; }
    void setSecret(bool value) { secret = value; }

protected:
    bool visible = true;
    bool secret = false;
};
