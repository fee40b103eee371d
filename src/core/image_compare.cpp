// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_compare.h"

#include "globals.h"

#include <QCoreApplication>
#include <QMap>

namespace {

struct Image_Compare
{
    Q_DECLARE_TR_FUNCTIONS(Image_Compare)
};

// The field of a channel record that byte i belongs to.
QString Channel_Field(int i)
{
    if (i < Ch_Offset)
        return Image_Compare::tr("receive frequency");
    if (i < Ch_Decode)
        return Image_Compare::tr("transmit offset");
    if (i < Ch_Encode)
        return Image_Compare::tr("decode tone");
    if (i < Ch_Power)
        return Image_Compare::tr("encode tone");
    if (i == Ch_Power)
        return Image_Compare::tr("power, scan and shift");
    if (i == Ch_Flags)
        return Image_Compare::tr("bandwidth and switches");
    return Image_Compare::tr("unused bytes");
}

// The part of the radio outside the channel records and names that block b belongs to.
QString Region(int b, int i)
{
    if (b == Vfo_Block)
        return Image_Compare::tr("Frequency mode");
    if (b == Range_Block)
        return Image_Compare::tr("Band limits");
    if (b == Fm_Block || b == Fm_Block + 1)
        return Image_Compare::tr("FM presets");
    if (b == Option_Block)
        return Image_Compare::tr("Optional features");
    if (b == PowerOn_Block)
        return i < 4 ? Image_Compare::tr("Power-on password") : Image_Compare::tr("Power-on message");
    if (b == Map_Block)
        return Image_Compare::tr("Used-channel map");
    if (b == Ident_Block)
        return Image_Compare::tr("Radio identification");
    if (b == Power_Block)
        return Image_Compare::tr("Transmit power alignment");
    return Image_Compare::tr("Memory block %1").arg(b);
}

} // namespace

QByteArray Image_Snapshot()
{
    const Image_Data image = Current_Image();
    return QByteArray(reinterpret_cast<const char *>(image.data()), qsizetype(image.size()));
}

QStringList Describe_Differences(const QByteArray &expected, const QByteArray &actual, int blocks)
{
    const int size = qMin(blocks * Block_Bytes, int(qMin(expected.size(), actual.size())));
    const int names_begin = Name_Block * Block_Bytes;
    const int names_end = names_begin + Chann_Count * Name_Len;
    // Keyed by where the part starts in memory, so the lines come out in address order; a channel's
    // name lives far from its record but is reported on the channel's own line, after its fields.
    struct Part
    {
        QString label;
        QStringList fields;
        bool name = false;
    };
    QMap<int, Part> parts;
    QMap<QString, int> region_key;   // a region met again (the second FM block) keeps its first place
    for (int a = 0; a < size; ++a) {
        if (expected.at(a) == actual.at(a))
            continue;
        const int b = a / Block_Bytes;
        const int i = a % Block_Bytes;
        if ((b >= 1 && b <= Chann_Count) || (a >= names_begin && a < names_end)) {
            const int n = b <= Chann_Count ? b : (a - names_begin) / Name_Len + 1;
            Part &p = parts[n * Block_Bytes];
            p.label = Image_Compare::tr("Channel %1").arg(n);
            if (b <= Chann_Count) {
                const QString field = Channel_Field(i);
                if (!p.fields.contains(field))
                    p.fields.append(field);
            } else {
                p.name = true;
            }
            continue;
        }
        const QString label = Region(b, i);
        const int key = region_key.value(label, a);
        region_key.insert(label, key);
        parts[key].label = label;
    }
    QStringList out;
    for (Part p : std::as_const(parts)) {
        if (p.name)
            p.fields.append(Image_Compare::tr("name"));
        out.append(p.fields.isEmpty() ? p.label
                                      : Image_Compare::tr("%1: %2").arg(p.label, p.fields.join(QStringLiteral(", "))));
    }
    return out;
}
