import { useEffect, useState } from 'react';
import { t } from '../i18n';
import { ImportDialog } from './ImportDialog';
import { useMicrosoftImport } from './msImport';
import { IMPORT_SOURCES } from './sources';
import type { ImportSourceId } from './types';
import './import.css';

/** The data page's import: a tile per source, each opening the import dialog on it. */
export function ImportTiles() {
  const [open, setOpen] = useState<ImportSourceId | null>(null);
  // A sign-in with the task service under way (or just back) shows itself in the dialog.
  const signingIn = useMicrosoftImport((s) => s.status !== 'idle');
  useEffect(() => {
    if (signingIn) setOpen('microsoft-todo');
  }, [signingIn]);
  return (
    <section aria-labelledby="import-tiles-heading">
      <h3 id="import-tiles-heading">{t('import.fromAnotherApp')}</h3>
      <p className="hint">{t('import.fromAnotherAppHint')}</p>
      <div className="import-tiles">
        {IMPORT_SOURCES.map((s) => (
          <button key={s.id} type="button" className="btn" onClick={() => setOpen(s.id)}>
            {s.labelKey ? t(s.labelKey) : s.label}
          </button>
        ))}
      </div>
      {open && <ImportDialog key={open} initialSource={open} onClose={() => setOpen(null)} />}
    </section>
  );
}
