/*
 * Presents a GenusList to Qt views without storing any text: data builds each line when asked, and
 * marks rows whose exact sum misses the span with a colour, an italic font and a tooltip. While
 * exactOnly is on, m_shown maps shown rows to list rows. collectShown rebuilds it inside a model
 * reset whenever the list or the filter changes, and listRow and shownRow translate between the
 * two numberings.
 */
#include "genus/genus_list_model.h"

#include "genus/value_text.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>

namespace genus {

int GenusListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so only the invisible root has children.
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_exactOnly ? m_shown.size() : m_list.size());
}

std::int64_t GenusListModel::listRow(int row) const {
    if (row < 0 || row >= rowCount())
        return -1;
    // Shown rows equal list rows unless the filter is on.
    return m_exactOnly ? std::int64_t{m_shown[static_cast<std::size_t>(row)]} : row;
}

int GenusListModel::shownRow(std::int64_t listRow) const {
    if (listRow < 0 || listRow >= static_cast<std::int64_t>(m_list.size()))
        return -1;
    if (!m_exactOnly)
        return static_cast<int>(listRow);
    // collectShown fills m_shown in ascending row order, so a binary search either finds the row
    // or proves it filtered out.
    const auto found = std::lower_bound(m_shown.begin(), m_shown.end(), listRow);
    return found != m_shown.end() && *found == listRow ? static_cast<int>(found - m_shown.begin())
                                                       : -1;
}

QVariant GenusListModel::data(const QModelIndex& index, int role) const {
    const std::int64_t row = index.isValid() ? listRow(index.row()) : -1;
    if (row < 0)
        return {};
    const auto at = static_cast<std::size_t>(row);
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(m_list.line(at));
    case Qt::ToolTipRole:
        if (m_list.sumIsExact(at))
            return {}; // the list's own tooltip explains the rounding
        return m_inexactToolTip.arg(QString::fromStdString(valueText(m_list.exactSum(at))),
                                    QString::fromStdString(valueText(m_list.span())));
    case Qt::ForegroundRole:
        if (m_list.sumIsExact(at))
            return {};
        return QBrush(QColor(0xa0, 0x30, 0x00));
    case Qt::FontRole: {
        if (m_list.sumIsExact(at))
            return {};
        QFont italic;
        italic.setItalic(true);
        // Only the style is marked as set, so the view's own font keeps its family and size and
        // only italic changes.
        italic.setResolveMask(QFont::StyleResolved);
        return italic;
    }
    default:
        return {};
    }
}

void GenusListModel::collectShown() {
    m_shown.clear();
    if (!m_exactOnly)
        return;
    // Every row is tested once, keeping the order of the list.
    for (std::size_t row = 0; row < m_list.size(); ++row)
        if (m_list.sumIsExact(row))
            m_shown.push_back(static_cast<std::uint32_t>(row));
}

void GenusListModel::setList(GenusList list) {
    // A reset is used because every row may change.
    beginResetModel();
    m_list = std::move(list);
    collectShown();
    endResetModel();
}

void GenusListModel::clear() {
    // An empty list needs no reset.
    if (m_list.empty())
        return;
    setList(GenusList());
}

void GenusListModel::setExactOnly(bool exactOnly) {
    if (exactOnly == m_exactOnly)
        return;
    // The row count changes with the filter, so the views are reset.
    beginResetModel();
    m_exactOnly = exactOnly;
    collectShown();
    endResetModel();
}

void GenusListModel::setInexactToolTip(const QString& text) {
    m_inexactToolTip = text;
    // With no rows, index(0) would be invalid; naming only the tooltip role tells views that
    // nothing else changed.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::ToolTipRole});
}

std::string GenusListModel::line(int row) const {
    // The row is a shown row, mapped through the filter; a row out of range gives an empty string.
    const std::int64_t at = listRow(row);
    if (at < 0)
        return {};
    return m_list.line(static_cast<std::size_t>(at));
}

} // namespace genus
