// The app icons offered on this device, as one radio group; an icon not yet earned says how to earn it.
import { Lock } from 'lucide-react';
import { t } from '../i18n';
import { uiStore } from '../shell';
import { APP_ICONS, appIconName, appIconOffered, appIconUrl, earnedAppIconHint, seasonalAppIconHint, type AppIcon } from './appIcons';
import { appIconAllowed, chooseAppIcon, useAppIcon } from './appIconPage';
import './appIconPicker.css';

function tooltipOf(icon: AppIcon, allowed: boolean, current: string): string {
  const name = appIconName(icon);
  const hint = !allowed ? earnedAppIconHint(icon) : icon.id !== current ? seasonalAppIconHint(icon) : null;
  return hint ? `${name} · ${hint}` : name;
}

function pick(icon: AppIcon): void {
  const name = appIconName(icon);
  if (!appIconAllowed(icon.id)) {
    uiStore.getState().showToast(t('settings.isEarned', { name, hint: earnedAppIconHint(icon) ?? '' }));
    return;
  }
  void chooseAppIcon(icon.id);
  uiStore.getState().showToast(t('settings.appIconChangedTo', { name }));
}

export function AppIconPicker() {
  const current = useAppIcon();
  const offered = APP_ICONS.filter((icon) => appIconOffered(icon, current));
  return (
    <div className="app-icons" role="radiogroup" aria-label={t('common.appIcon')}>
      {offered.map((icon) => {
        const allowed = appIconAllowed(icon.id);
        const tip = tooltipOf(icon, allowed, current);
        return (
          <button
            key={icon.id}
            type="button"
            role="radio"
            aria-checked={icon.id === current}
            aria-label={tip}
            title={tip}
            className={icon.id === current ? 'app-icons__item app-icons__item--on' : 'app-icons__item'}
            onClick={() => pick(icon)}
          >
            <span className="app-icons__picture">
              <img src={appIconUrl(icon.id)} width={44} height={44} alt="" draggable={false} />
              {!allowed && (
                <span className="app-icons__lock" aria-hidden>
                  <Lock size={10} strokeWidth={2.5} />
                </span>
              )}
            </span>
            <span className="app-icons__name">{appIconName(icon)}</span>
          </button>
        );
      })}
    </div>
  );
}
