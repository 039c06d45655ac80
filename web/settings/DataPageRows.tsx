import { useState } from 'react';
import { formatNumber, t } from '../i18n';
import { ask } from '../shell';
import { clearLocalData, store } from '../store';
import { useAuth } from '../sync';
import { toast } from './actions';
import { ReceiptDialog } from './ReceiptDialog';
import { SettingGroup, SettingRow, Switch } from './rows';
import { USAGE_PING_OFF_KEY, setUsagePingOn } from './usagePing';

/** Marks imported-looking completions and says what changed. */
function recheckImported(): void {
  const n = store.getState().repairImportedCompletions();
  toast(n === 0 ? t('settings.noImportedCompletionsToChange') : t('settings.importedNoLongerCounted', { n: formatNumber(n), count: n }));
}

async function removeLocalData(hint: string): Promise<void> {
  const answer = await ask({ title: t('common.removeLocalData'), message: hint, confirmLabel: t('common.remove'), danger: true });
  if (answer === false) return;
  await clearLocalData();
}

/** The usage ping's switch: the choice is this device's own, so it lives in local storage. */
function UsagePingRow() {
  const [on, setOn] = useState(() => localStorage.getItem(USAGE_PING_OFF_KEY) !== '1');
  const change = (next: boolean) => {
    setUsagePingOn(localStorage, next);
    setOn(next);
  };
  return (
    <SettingRow label={t('common.countMeAsAQuorvaneUser')} hint={t('common.anonymousCountExplained')} toggle>
      <Switch checked={on} onChange={change} />
    </SettingRow>
  );
}

/** The data page's privacy receipt, the recheck of imported completions and removing local data. */
export function DataPageRows() {
  const signedIn = useAuth((s) => s.status === 'signed_in');
  const [receiptOpen, setReceiptOpen] = useState(false);
  const removeHint = t(signedIn ? 'settings.removeDataSignedInHint' : 'settings.removeDataSignedOutHint');
  return (
    <>
      <SettingGroup title={t('common.privacy')}>
        <SettingRow label={t('receipt.title')}>
          <button type="button" className="btn" onClick={() => setReceiptOpen(true)}>
            {t('common.open')}
          </button>
        </SettingRow>
        <UsagePingRow />
      </SettingGroup>
      <SettingGroup>
        <SettingRow label={t('settings.importedHistory')} hint={t('settings.importedHistoryHint')}>
          <button type="button" className="btn" onClick={recheckImported}>
            {t('settings.recheckImportedTasks')}
          </button>
        </SettingRow>
      </SettingGroup>
      <SettingGroup>
        <SettingRow label={t('common.removeLocalData2')} hint={removeHint}>
          <button type="button" className="btn btn--danger" onClick={() => void removeLocalData(removeHint)}>
            {t('common.remove')}
          </button>
        </SettingRow>
      </SettingGroup>
      <ReceiptDialog open={receiptOpen} onClose={() => setReceiptOpen(false)} signedIn={signedIn} />
    </>
  );
}
