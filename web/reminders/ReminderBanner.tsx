import { BellOff, X } from 'lucide-react';
import { useMemo } from 'react';
import { t } from '../i18n';
import { useVeskAll } from '../store/raw';
import { IconButton } from '../ui';
import { mapHasTimedReminders } from '../model';
import { dismissReminderBanner, requestReminderPermission, useReminderPermission } from './permission';

/** Asks for notifications while some task has a timed reminder and they may not be shown. */
export function ReminderBanner() {
  const permission = useReminderPermission((s) => s.permission);
  const dismissed = useReminderPermission((s) => s.bannerDismissed);
  const tasks = useVeskAll((s) => s.tasks);
  const mayShow = !dismissed && permission !== 'granted';
  const timed = useMemo(() => mayShow && mapHasTimedReminders(tasks), [mayShow, tasks]);
  if (!timed) return null;
  const denied = permission === 'denied';
  return (
    <div className="notice-banner" role="status">
      <BellOff size={16} aria-hidden="true" className="notice-banner__icon" />
      <span className="notice-banner__text">{denied ? t('reminderBanner.notificationsAreTurnedOffForQuorvane') : t('reminderBanner.turnOnNotificationsToRing')}</span>
      {!denied && (
        <button type="button" className="btn btn--primary" onClick={() => void requestReminderPermission()}>
          {t('reminderBanner.enable')}
        </button>
      )}
      <IconButton label={t('common.dismiss')} icon={X} onClick={dismissReminderBanner} />
    </div>
  );
}
