// Every man's document lists the patronymics the grammar module forms, in
// the block "ОТЧЕСТВА:" before the name days; women's documents have none.
#include "catalogue/Catalogue.h"
#include "catalogue/Patronymics.h"
#include "explore/DocumentFields.h"
#include "tests/QtPrinters.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace explore;

TEST(PatronymicDocuments, everyMansBlockIsTheModulesAndStandsBeforeTheNameDays)
{
    const catalogue::Catalogue &catalogue = testing_support::builtInCatalogue();
    const QDir folder(QStringLiteral(VORNEL_DOCUMENTS_SOURCE));
    int men = 0;
    for (int i = 0; i < catalogue.size(); ++i) {
        const catalogue::CatalogueNode *node = catalogue.node(i);
        if (node->level() != 2) {
            continue;
        }
        const QString name = node->displayText();
        const bool female = node->parent()->parent() == catalogue.roots().front();
        QFile in(folder.filePath(name + QStringLiteral(".txt")));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(in.readAll());
        const DocumentFields f = parseDocument(text);
        if (female) {
            EXPECT_FALSE(f.hasPatronymics) << name.toStdString();
            continue;
        }
        ++men;
        const catalogue::Patronymics p = catalogue::PatronymicsOf(name);
        ASSERT_TRUE(f.hasPatronymics) << name.toStdString() << " has no block; run vornel_patronymics";
        EXPECT_EQ(f.sonPatronymics, catalogue::joinForms(p.son)) << name.toStdString();
        EXPECT_EQ(f.daughterPatronymics, catalogue::joinForms(p.daughter)) << name.toStdString();
        const QStringList lines = text.split(u'\n');
        const qsizetype block = lines.indexOf(QStringLiteral("ОТЧЕСТВА:"));
        const qsizetype days = lines.indexOf(QStringLiteral("ИМЕНИНЫ:"));
        EXPECT_TRUE(lines.value(block - 1).isEmpty()) << name.toStdString() << ": a blank line before the block";
        if (days >= 0) {
            EXPECT_EQ(days, block + 4) << name.toStdString() << ": the name days follow the block";
        } else {
            EXPECT_EQ(lines.size(), block + 3) << name.toStdString() << ": the block ends the document";
        }
    }
    EXPECT_EQ(men, 467);
}
