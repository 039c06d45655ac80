import { Component, type ErrorInfo, type ReactNode } from 'react';
import { t } from '../i18n';
import { SUPPORT_EMAIL, crashDetails, downloadLocalData, keptCrashing, withoutCrashMark } from './crashReport';

/** Loads the page again; a crash screen the shell showed loads the page itself, not itself again. */
function reloadPage(): void {
  const url = new URL(window.location.href);
  if (keptCrashing(url)) window.location.replace(withoutCrashMark(url));
  else window.location.reload();
}

function CrashScreen({ error }: { readonly error: unknown }) {
  return (
    <div className="crash">
      <div className="crash__box">
        <h1 className="crash__title">{t('common.somethingWentWrong')}</h1>
        <p className="crash__lead">{t('common.crashTasksAreSafe')}</p>
        <div className="crash__actions">
          <button type="button" className="btn btn--primary" onClick={reloadPage}>
            {t('errorBoundary.reloadQuorvane')}
          </button>
          <button type="button" className="btn" onClick={() => void downloadLocalData()}>
            {t('errorBoundary.downloadACopyOfMyData')}
          </button>
        </div>
        <details className="crash__details">
          <summary>{t('errorBoundary.whatWentWrong')}</summary>
          <p className="crash__hint">{t('common.ifYouTellUsAboutThis')}</p>
          <pre className="crash__trace">{crashDetails(error)}</pre>
        </details>
        <p className="crash__help">
          {t('errorBoundary.stillStuck')} <a href={`mailto:${SUPPORT_EMAIL}`}>{SUPPORT_EMAIL}</a>
        </p>
      </div>
    </div>
  );
}

interface CrashState {
  readonly error: unknown;
  readonly crashed: boolean;
}

interface CrashBoundaryProps {
  readonly children?: ReactNode;
  /** Shows the crash screen from the start with this error (the page kept dying before). */
  readonly initialError?: unknown;
}

/** Replaces the whole application with the crash screen when rendering fails below it. */
export class CrashBoundary extends Component<CrashBoundaryProps, CrashState> {
  override state: CrashState = this.props.initialError === undefined ? { error: null, crashed: false } : { error: this.props.initialError, crashed: true };

  static getDerivedStateFromError(error: unknown): CrashState {
    return { error, crashed: true };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error('Quorvane crashed:', error, info.componentStack);
  }

  override render(): ReactNode {
    return this.state.crashed ? <CrashScreen error={this.state.error} /> : this.props.children;
  }
}
