import { Component, type ErrorInfo, type ReactNode } from 'react';
import { t } from '../i18n';
import { SUPPORT_EMAIL, crashDetails, downloadLocalData } from './crashReport';

function CrashScreen({ error }: { readonly error: unknown }) {
  return (
    <div className="crash">
      <div className="crash__box">
        <h1 className="crash__title">{t('common.somethingWentWrong')}</h1>
        <p className="crash__lead">{t('common.yourTasksAreSafeOnThis')}</p>
        <div className="crash__actions">
          <button type="button" className="btn btn--primary" onClick={() => window.location.reload()}>
            {t('errorBoundary.reloadQuorvane')}
          </button>
          <button type="button" className="btn" onClick={() => downloadLocalData()}>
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

/** Replaces the whole application with the crash screen when rendering fails below it. */
export class CrashBoundary extends Component<{ readonly children?: ReactNode }, CrashState> {
  override state: CrashState = { error: null, crashed: false };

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
