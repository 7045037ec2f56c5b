#pragma once

#include "core/model/models/figures/figure.h"

class ElectricLabel;

/// A figure (type 16387) that stands for a label of an electrical scheme; it has no presentation
/// and no stream form. The label is not owned.
class CORPUS_EXPORT ElectricLabelWrapper : public Figure
{
public:
    explicit ElectricLabelWrapper(ElectricLabel* label);
    ElectricLabelWrapper(const ElectricLabelWrapper& other) = default;
    ElectricLabelWrapper& operator=(const ElectricLabelWrapper& other) = default;
    ~ElectricLabelWrapper() override;

    ElectricLabel* getLabel() const { return label; }
    void setLabel(ElectricLabel* value) { label = value; }

private:
    ElectricLabel* label = nullptr;
};
