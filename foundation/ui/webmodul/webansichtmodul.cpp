// The browser module: the web view behind the web info window's interface.
#include "foundation/ui/webansicht.h"

#include <QObject>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

class TWebansicht : public IWebansicht {
public:
    TWebansicht(QWidget *eltern, std::function<void()> schliessen) : m_view(new QWebEngineView(eltern))
    {
        // The view is the context object, so both connections end when it is destroyed. The
        // lambdas hold their own copies of the callback and do not touch this object, which may be
        // deleted before the view.
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [schliessen](bool ok) {
            if (!ok && schliessen)
                schliessen();
        });
        QObject::connect(m_view->page(), &QWebEnginePage::windowCloseRequested, m_view, [schliessen] {
            if (schliessen)
                schliessen();
        });
    }
    QWidget *Widget() override { return m_view; }
    void Laden(const QUrl &adresse, bool post, const QByteArray &inhalt) override
    {
        QWebEngineHttpRequest r(adresse, post ? QWebEngineHttpRequest::Post : QWebEngineHttpRequest::Get);
        if (post) {
            // The body arrives already encoded as name=value pairs; this header tells the server
            // to read it that way.
            r.setHeader("Content-Type", "application/x-www-form-urlencoded");
            r.setPostData(inhalt);
        }
        m_view->load(r);
    }
    void Leeren() override
    {
        // Stopping comes first so that the running load is ended before the blank page replaces
        // it.
        m_view->stop();
        m_view->setUrl(QUrl(QStringLiteral("about:blank")));
    }

private:
    QWebEngineView *m_view;   // owned by its parent widget
};

class TWebansichtModul : public IWebansichtModul {
public:
    IWebansicht *Erzeugen(QWidget *eltern, std::function<void()> schliessen) override
    {
        return new TWebansicht(eltern, std::move(schliessen));
    }
};

} // namespace

extern "C" Q_DECL_EXPORT IWebansichtModul *VarnixWebansichtModul()
{
    // One static object serves each call and stays owned by the module, so callers must not delete
    // it. The C linkage keeps the exported name unmangled, as the lookup by WebansichtModulFabrik
    // needs.
    static TWebansichtModul modul;
    return &modul;
}
