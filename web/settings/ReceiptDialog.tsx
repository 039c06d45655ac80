import { RefreshCw } from 'lucide-react';
import { useCallback, useEffect, useState } from 'react';
import { t } from '../i18n';
import { ModalDialog } from '../shell';
import { api } from '../sync';
import { describeReceipt, type ReceiptSection } from './receipt';
import './receipt.css';

export interface ReceiptDialogProps {
  readonly open: boolean;
  readonly onClose: () => void;
  readonly signedIn: boolean;
}

type Fetched = { readonly state: 'loading' | 'failed'; readonly sections: ReceiptSection[] | null } | { readonly state: 'ready'; readonly sections: ReceiptSection[] };

/** Fetches the receipt while open and signed in; refreshing keeps the last answer on screen. */
function useReceipt(open: boolean, signedIn: boolean): [Fetched, () => void] {
  const [fetched, setFetched] = useState<Fetched>({ state: 'loading', sections: null });
  const [round, setRound] = useState(0);
  useEffect(() => {
    if (!open || !signedIn) return;
    let live = true;
    setFetched((f) => ({ state: 'loading', sections: f.sections }));
    api.receipt().then(
      (answer) => live && setFetched({ state: 'ready', sections: describeReceipt(answer) }),
      () => live && setFetched({ state: 'failed', sections: null }),
    );
    return () => {
      live = false;
    };
  }, [open, signedIn, round]);
  return [fetched, useCallback(() => setRound((n) => n + 1), [])];
}

function Section({ section }: { readonly section: ReceiptSection }) {
  return (
    <section className="receipt__section">
      <h3 className="receipt__heading">{section.title}</h3>
      {section.note && <p className="receipt__note">{section.note}</p>}
      <dl className="receipt__lines">
        {section.lines.map((line, i) => (
          <div key={i} className="receipt__line">
            <dt>{line.label}</dt>
            <dd>
              <span className="receipt__value">{line.value}</span>
              {line.note && <span className="receipt__line-note">{line.note}</span>}
            </dd>
          </div>
        ))}
      </dl>
    </section>
  );
}

function Body({ signedIn, fetched, refresh }: { readonly signedIn: boolean; readonly fetched: Fetched; readonly refresh: () => void }) {
  if (!signedIn) return <p className="receipt__message">{t('receipt.signedOut')}</p>;
  if (fetched.state === 'failed') return <p className="receipt__message">{t('receipt.loadFailed')}</p>;
  if (!fetched.sections) return <p className="receipt__message">…</p>;
  return (
    <>
      <div className="receipt__intro">
        <p>{t('receipt.intro')}</p>
        <button type="button" className="btn" disabled={fetched.state === 'loading'} onClick={refresh}>
          <RefreshCw size={14} aria-hidden />
          {t('receipt.refresh')}
        </button>
      </div>
      {fetched.sections.map((s) => (
        <Section key={s.title} section={s} />
      ))}
    </>
  );
}

/** What the service holds about the account, from its own answer. */
export function ReceiptDialog({ open, onClose, signedIn }: ReceiptDialogProps) {
  const [fetched, refresh] = useReceipt(open, signedIn);
  return (
    <ModalDialog open={open} title={t('receipt.title')} width={620} className="dialog--receipt" onClose={onClose}>
      <div className="receipt">
        <Body signedIn={signedIn} fetched={fetched} refresh={refresh} />
      </div>
    </ModalDialog>
  );
}
