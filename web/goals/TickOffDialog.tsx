import { useState } from 'react';
import { t } from '../i18n';
import type { List } from '../model';
import { ModalDialog, pageLinks } from '../shell';
import { store } from '../store';

export interface TickOffDialogProps {
  readonly item: List;
  /** How many of its steps are still open. */
  readonly openSteps: number;
  readonly onClose: () => void;
}

/** Ticks a bucket item off with a memory, asking what becomes of the steps still open. */
export function TickOffDialog({ item, openSteps, onClose }: TickOffDialogProps) {
  const [memory, setMemory] = useState('');
  const tick = (closeSteps: boolean) => {
    pageLinks().playCompletionSound();
    store.getState().tickOffBucket(item.id, { memory, closeSteps });
    onClose();
  };
  return (
    <ModalDialog open title={t('bucket.tickOff.title', { name: item.name })} width={460} staysOpen onClose={onClose}>
      <div className="editor">
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('bucket.memory')}</span>
          <textarea className="field" rows={3} value={memory} placeholder={t('bucket.tickOff.memory')} onChange={(e) => setMemory(e.target.value)} />
        </label>
        {openSteps > 0 && <p className="hint">{t('bucket.tickOff.openSteps', { count: openSteps })}</p>}
        <footer className="editor__actions">
          {openSteps > 0 ? (
            <>
              <button type="button" className="btn" onClick={() => tick(false)}>
                {t('bucket.tickOff.leaveSteps')}
              </button>
              <button type="button" className="btn btn--primary" onClick={() => tick(true)}>
                {t('bucket.tickOff.closeSteps')}
              </button>
            </>
          ) : (
            <>
              <button type="button" className="btn" onClick={onClose}>
                {t('common.cancel')}
              </button>
              <button type="button" className="btn btn--primary" onClick={() => tick(false)}>
                {t('bucket.tickIt')}
              </button>
            </>
          )}
        </footer>
      </div>
    </ModalDialog>
  );
}
