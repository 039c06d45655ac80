import { useEffect } from 'react';
import { t } from '../i18n';
import { microsoftImportStore, startMicrosoftImport, useMicrosoftImport } from './msImport';
import type { ReadImport } from './chosenFiles';

/** Hands a finished reading of the To Do lists to the dialog's preview, once, whichever tab is open. */
export function useMicrosoftResult(onReady: (read: ReadImport) => void): void {
  const state = useMicrosoftImport((s) => s);
  useEffect(() => {
    if (state.status !== 'ready') return;
    onReady({ result: state.result, source: 'microsoft-todo', detected: null, from: t('import.msYours') });
    microsoftImportStore.getState().clear();
  }, [state, onReady]);
}

/** The import dialog's way to read To Do lists straight from the service, and where the sign-in stands. */
export function MicrosoftBlock({ disabled }: { readonly disabled: boolean }) {
  const state = useMicrosoftImport((s) => s);
  const busy = state.status === 'waiting' || state.status === 'reading';
  return (
    <div className="import-dialog__microsoft">
      <button type="button" className="btn btn--primary" disabled={disabled || state.status === 'reading'} onClick={() => void startMicrosoftImport()}>
        {t('import.msSignIn')}
      </button>
      <p className="import-dialog__note">{t('import.msHint')}</p>
      {busy && (
        <p role="status" aria-live="polite">
          {state.status === 'waiting' ? t('import.msWaiting') : t('import.msReading', { count: state.count })}
        </p>
      )}
      {state.status === 'error' && <p role="alert">{state.message}</p>}
      <p className="import-dialog__how">{t('import.msOrByHand')}</p>
    </div>
  );
}
