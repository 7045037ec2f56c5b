#pragma once

#include "datavault_export.h"

#include <QImage>
#include <QObject>
#include <QString>

/// Black-and-white QR-code images of texts.
class DATAVAULT_EXPORT Qrcodegenerator : public QObject
{
    Q_OBJECT

public:
    explicit Qrcodegenerator(QObject* parent = nullptr);
    ~Qrcodegenerator() override;

    /// The QR symbol of the text (UTF-8, error correction LOW or better, smallest version) with a
    /// light border of one module, stretched to width by height pixels without smoothing. A text
    /// too long for a version-40 symbol throws the C string "Data too long".
    static QImage getImage(const QString& text, int width, int height);
};
