#pragma once

#include "io/dxf/entities/dxfentity.h"

/// DIMENSION as read from the file, before the reader turns it into the class that the low four
/// bits of dimensionType select (DxfDimLinear, DxfDimAligned, ...). The subclasses name the generic
/// points (pt2 to pt6) after their meaning for that kind.
class DATAVAULT_EXPORT DxfDimension : public DxfEntity
{
public:
    DxfDimension();
    /// A copy carries entityType 19 whatever the source's kind.
    DxfDimension(const DxfDimension& other);
    DxfDimension& operator=(const DxfDimension& other) = default;
    void parseCode(int code, DxfReader* reader);
    void applyExtrusion() override {}

    QString getName() const { return name; }
    void setName(const QString& value) { name = value; }
    DxfCoord getDefPoint() const { return defPoint; }
    void setDefPoint(DxfCoord value) { defPoint = value; }
    DxfCoord getTextPoint() const { return textPoint; }
    void setTextPoint(DxfCoord value) { textPoint = value; }
    QString getText() const { return text; }
    void setText(const QString& value) { text = value; }
    QString getStyle() const { return style; }
    void setStyle(const QString& value) { style = value; }
    int getAlign() const { return align; }
    void setAlign(int value) { align = value; }
    int getTextLineStyle() const { return textLineStyle; }
    void setTextLineStyle(int value) { textLineStyle = value; }
    double getTextLineFactor() const { return textLineFactor; }
    void setTextLineFactor(double value) { textLineFactor = value; }
    double getDir() const { return dir; }
    void setDir(double value) { dir = value; }
    DxfCoord getExtrusion() const { return extrusion; }
    void setExtrusion(DxfCoord value) { extrusion = value; }

    /// Group 70: the kind in its low four bits, flags above.
    int dimensionType = 0;

protected:
    DxfCoord getPt2() const { return pt2; }
    void setPt2(DxfCoord value) { pt2 = value; }
    DxfCoord getPt3() const { return pt3; }
    void setPt3(DxfCoord value) { pt3 = value; }
    DxfCoord getPt4() const { return pt4; }
    void setPt4(DxfCoord value) { pt4 = value; }
    double getAn50() const { return an50; }
    void setAn50(double value) { an50 = value; }
    double getOb52() const { return ob52; }
    void setOb52(double value) { ob52 = value; }
    DxfCoord getPt5() const { return pt5; }
    void setPt5(DxfCoord value) { pt5 = value; }
    DxfCoord getPt6() const { return pt6; }
    void setPt6(DxfCoord value) { pt6 = value; }
    double getRa40() const { return ra40; }
    void setRa40(double value) { ra40 = value; }

private:
    QString name;
    DxfCoord defPoint;
    DxfCoord textPoint;
    QString text;
    QString style = QStringLiteral("STANDARD");
    int align = 5;
    int textLineStyle = 1;
    double textLineFactor = 1.0;
    double dir = 0;
    DxfCoord extrusion{0, 0, 1};
    DxfCoord pt2;
    DxfCoord pt3;
    DxfCoord pt4;
    double an50 = 0;
    double ob52 = 0;
    DxfCoord pt5;
    DxfCoord pt6;
    double ra40 = 0;
};
