// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/vorlagen.h"

QList<LinkStandard> vorlagen() {
    return {
        // "[text](url)" is a link in CommonMark and on GitHub alike; the
        // autolink "<url>" would be the better form without a text, but the
        // text is not optional here. An empty image text is allowed.
        {QStringLiteral("Markdown"), QStringLiteral("[%ALTURL](%URL)"),
         QStringLiteral("![%ALT](%URL)")},
        // An anonymous reference ("__"), so that two links with the same
        // text are no duplicate target. An image's alt text would need an
        // option line of its own, and an empty ":alt:" is an error.
        {QStringLiteral("reStructuredText"), QStringLiteral("`%ALTURL <%URL>`__"),
         QStringLiteral(".. image:: %URL")},
        // Empty brackets show the address itself: the one language here
        // whose form without a text needs no stand-in.
        {QStringLiteral("AsciiDoc"), QStringLiteral("%URL[%ALT]"),
         QStringLiteral("image:%URL[%ALT]")},
        // An external image is shown only where the wiki allows it, and
        // then from its bare address, without an alt text.
        {QStringLiteral("MediaWiki"), QStringLiteral("[%URL %ALTURL]"), QStringLiteral("%URL")},
        // A link to a picture without a description is shown inline.
        {QStringLiteral("Org"), QStringLiteral("[[%URL][%ALTURL]]"), QStringLiteral("[[%URL]]")},
        // hyperref's link; LaTeX embeds only local files, so a picture from
        // an address becomes a link to it.
        {QStringLiteral("LaTeX"), QStringLiteral("\\href{%URL}{%ALTURL}"),
         QStringLiteral("\\href{%URL}{%ALTURL}")},
        // Empty parentheses are no alt text to Textile: they would end the
        // image, so the address stands in for a missing text.
        {QStringLiteral("Textile"), QStringLiteral("\"%ALTURL\":%URL"),
         QStringLiteral("!%URL(%ALTURL)!")},
        // Likewise: not every Creole parser reads an empty text after "|"
        // as no text.
        {QStringLiteral("Creole"), QStringLiteral("[[%URL|%ALTURL]]"),
         QStringLiteral("{{%URL|%ALTURL}}")},
        standardHtml(),
        standardPhpBB(),
    };
}
