import { Check, Copy, Mail } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { getLocale, t } from '../i18n';
import { ATTACHMENTS_PER_TASK, ATTACHMENT_MAX_BYTES, copyText, formatBytes, initShares } from '../sharing';
import { ask } from '../shell';
import { useVesk } from '../store';
import { api, handleReauthRequired, keyStore, refreshUser, useAuth } from '../sync';
import { toast } from './actions';
import { INBOX_MAX_PER_DAY, INBOX_TTL_DAYS } from './inboxMail';
import { inboxListChoices } from './inboxPickup';
import { SettingRow } from './rows';
import { updateSettings, useSettings } from './useSettings';
import './news.css';

const COPIED_MS = 1_500;

function failed(error: unknown): void {
  if (handleReauthRequired(error)) return;
  toast(error instanceof Error && error.message ? error.message : t('inbox.failed'));
}

async function turnOn(): Promise<void> {
  if (keyStore.getState().status !== 'unlocked') {
    toast(t('inbox.needsKeys'));
    return;
  }
  if ((await ask({ title: t('inbox.turnOnTitle'), message: t('inbox.turnOnConfirm'), confirmLabel: t('inbox.turnOn') })) === false) return;
  // Mail is sealed to the account's share key, so the service must hold it before any mail comes.
  await initShares();
  await api.enableInbox();
}

async function regenerate(): Promise<void> {
  if ((await ask({ title: t('inbox.regenerate'), message: t('inbox.regenerateConfirm'), confirmLabel: t('inbox.regenerate'), danger: true })) === false) return;
  await api.enableInbox();
}

async function turnOff(): Promise<void> {
  const count = await api.inbox().then(
    (r) => (Array.isArray(r.messages) ? r.messages.length : 0),
    () => 0,
  );
  const message = count > 0 ? t('inbox.turnOffConfirmPending', { n: count, count }) : t('inbox.turnOffConfirm');
  if ((await ask({ title: t('inbox.turnOff'), message, confirmLabel: t('inbox.turnOff'), danger: true })) === false) return;
  await api.disableInbox();
}

function Address({ address }: { readonly address: string }) {
  const [copied, setCopied] = useState(false);
  useEffect(() => {
    if (!copied) return;
    const timer = setTimeout(() => setCopied(false), COPIED_MS);
    return () => clearTimeout(timer);
  }, [copied]);
  const copy = async () => {
    if (await copyText(address)) setCopied(true);
    else toast(address);
  };
  return (
    <div className="inbox-card__address">
      <code aria-label={t('inbox.address')}>{address}</code>
      <button type="button" className="btn" onClick={() => void copy()}>
        {copied ? <Check size={14} aria-hidden /> : <Copy size={14} aria-hidden />}
        {copied ? t('inbox.copied') : t('inbox.copy')}
      </button>
    </div>
  );
}

function LandsIn() {
  const lists = useVesk((s) => s.lists);
  const chosen = useSettings().inboxListId;
  const choices = useMemo(() => inboxListChoices(lists.values()), [lists]);
  return (
    <SettingRow label={t('inbox.landsIn')}>
      <select aria-label={t('inbox.landsIn')} value={chosen ?? ''} onChange={(e) => updateSettings({ inboxListId: e.target.value || null })}>
        <option value="">{t('inbox.inboxList')}</option>
        {choices.map((list) => (
          <option key={list.id} value={list.id}>
            {list.name}
          </option>
        ))}
      </select>
    </SettingRow>
  );
}

/** The e-mail inbox on the integrations page: its address, where mailed tasks land, and turning it on and off. */
export function InboxCard() {
  const signedIn = useAuth((s) => s.status === 'signed_in');
  const address = useAuth((s) => s.user?.inboxAddress ?? null);
  const [busy, setBusy] = useState(false);

  useEffect(() => {
    if (signedIn) void refreshUser();
  }, [signedIn]);

  if (!signedIn) return null;

  const run = (action: () => Promise<void>) => async () => {
    setBusy(true);
    try {
      await action();
    } catch (error) {
      failed(error);
    } finally {
      await refreshUser().catch(() => null);
      setBusy(false);
    }
  };

  return (
    <section className="setting-group" aria-labelledby="inbox-card-title">
      <h3 id="inbox-card-title" className="setting-group__title inbox-card__title">
        <Mail size={16} aria-hidden /> {t('inbox.title')}
      </h3>
      <p className="setting-group__note">{t('inbox.summary')}</p>
      <div className="setting-group__card">
        {address === null ? (
          <SettingRow label={t('inbox.turnOn')} hint={t('inbox.offHint')}>
            <button type="button" className="btn btn--primary" disabled={busy} onClick={() => void run(turnOn)()}>
              {t('inbox.turnOn')}
            </button>
          </SettingRow>
        ) : (
          <>
            <Address address={address} />
            <LandsIn />
            <p className="setting-row__hint inbox-card__text">
              {t('inbox.howItWorks', { perTask: ATTACHMENTS_PER_TASK, size: formatBytes(ATTACHMENT_MAX_BYTES, getLocale()), perDay: INBOX_MAX_PER_DAY })}
            </p>
            <p className="setting-row__hint inbox-card__text">{t('inbox.privacy', { days: INBOX_TTL_DAYS })}</p>
            <div className="inbox-card__actions">
              <button type="button" className="btn" disabled={busy} onClick={() => void run(regenerate)()}>
                {t('inbox.regenerate')}
              </button>
              <button type="button" className="btn btn--danger" disabled={busy} onClick={() => void run(turnOff)()}>
                {t('inbox.turnOff')}
              </button>
            </div>
          </>
        )}
      </div>
    </section>
  );
}
