#pragma once

// The render comparison of DXF files in LibreCAD: a file of ours and its twin written by ezdxf are
// both printed with "librecad dxf2pdf", rasterised with poppler's pdftoppm and compared pixel by
// pixel.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <iostream>

namespace librecadrender {

/// Runs a program to its end (bounded generously); false with its output when it failed.
inline bool run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(180000);
    *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

/// LibreCAD's print of the file, fitted to its page (or, with fit false, as its default print
/// places it), rasterised without anti-aliasing to a fixed size. A null image, with the reason in
/// error, when a step failed.
inline QImage render(const QString& dxf, QString* error, bool fit = true)
{
    // LibreCAD names its output after the drawing, whatever the suffix asked for.
    const QFileInfo info(dxf);
    const QString pdf = info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
    QStringList arguments{QStringLiteral("dxf2pdf"), QStringLiteral("--monochrome")};
    if (fit)
        arguments << QStringLiteral("--fit") << QStringLiteral("--margins") << QStringLiteral("10,10,10,10");
    arguments << QStringLiteral("--outfile") << pdf << dxf;
    if (!run(QStringLiteral("librecad"), arguments, error) || !QFile::exists(pdf)) {
        *error = QStringLiteral("librecad dxf2pdf: ") + *error;
        return QImage();
    }
    const QString stem = dxf + QStringLiteral(".raster");
    if (!run(QStringLiteral("pdftoppm"),
             {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-aa"), QStringLiteral("no"),
              QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-singlefile"),
              QStringLiteral("-scale-to-x"), QStringLiteral("1400"), QStringLiteral("-scale-to-y"),
              QStringLiteral("990"), pdf, stem},
             error)) {
        *error = QStringLiteral("pdftoppm: ") + *error;
        return QImage();
    }
    QImage image(stem + QStringLiteral(".png"));
    if (image.isNull())
        *error = QStringLiteral("no picture from pdftoppm");
    return image.convertToFormat(QImage::Format_Grayscale8);
}

struct Comparison
{
    long darkOurs = 0;
    long darkTwin = 0;
    long differing = 0; ///< pixels dark in one picture and light in the other
};

inline Comparison compare(const QImage& ours, const QImage& twin)
{
    Comparison result;
    for (int y = 0; y < ours.height(); ++y) {
        const uchar* a = ours.constScanLine(y);
        const uchar* b = twin.constScanLine(y);
        for (int x = 0; x < ours.width(); ++x) {
            const bool darkA = a[x] < 128;
            const bool darkB = b[x] < 128;
            result.darkOurs += darkA;
            result.darkTwin += darkB;
            result.differing += darkA != darkB;
        }
    }
    return result;
}

inline std::ostream& operator<<(std::ostream& os, const Comparison& c)
{
    return os << "dark pixels: ours " << c.darkOurs << ", ezdxf " << c.darkTwin << "; differing " << c.differing;
}

/// The two pictures show a drawing (not an empty page) and agree but for a few pixels; text shown
/// as placeholder glyphs differs by thousands.
inline void expectAlike(const Comparison& c)
{
    std::cout << c << std::endl;
    EXPECT_GT(c.darkOurs, 20000) << c;
    EXPECT_LE(c.differing, c.darkTwin / 200) << c;
}

} // namespace librecadrender
