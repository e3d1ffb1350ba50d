#pragma once
// The genus list behind lsbSnc: one row per genus, its text made when shown,
// so that hundreds of thousands of lines cost a few bytes each. A line whose
// intervals do not add up to the span exactly (the running sum is rounded
// after each addition) is drawn apart and says its exact sum in its tooltip;
// the list can show only the exact ones.

#include "genus/genus_engine.h"

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <vector>

namespace genus {

class GenusListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    /**
     * The line (display role); for a line whose exact sum is not the span also
     * a colour, an italic font and the tooltip made from inexactToolTip.
     */
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /** Replaces every line. */
    void setList(GenusList list);
    void clear();
    /** The line of a shown row as the player reads it; empty for a row that does not exist. */
    std::string line(int row) const;
    /** Every line found, shown or not. */
    const GenusList& list() const { return m_list; }

    /** Shows only the lines whose exact sum is the span (off at first). */
    void setExactOnly(bool exactOnly);
    bool exactOnly() const { return m_exactOnly; }

    /** The index in list() of a shown row; -1 for a row that does not exist. */
    std::int64_t listRow(int row) const;
    /** The shown row of a line of list(); -1 when it is not shown. */
    int shownRow(std::int64_t listRow) const;

    /**
     * The tooltip of a line whose sum is not exact: %1 becomes the exact sum,
     * %2 the span, both written as the list writes values.
     */
    void setInexactToolTip(const QString& text);

private:
    void collectShown();

    GenusList m_list;
    bool m_exactOnly = false;
    std::vector<std::uint32_t> m_shown; ///< rows of m_list shown while m_exactOnly
    QString m_inexactToolTip;
};

} // namespace genus
