import { Check, Monitor, Moon, Sun, type LucideIcon } from 'lucide-react';
import type { CSSProperties, ReactNode } from 'react';
import { t } from '../i18n';
import { CHECK_SIDES, CHECK_SIDE_LABEL, CHECK_STYLES, CHECK_STYLE_LABEL, anySeason, type CheckSide, type CheckStyle } from '../model';
import { ACCENT_PRESETS, LIGHT_THEME, isAccentColor, pageLinks, uiStore, useNow, useUi, type ThemeChoice } from '../shell';
import { SettingBlock, SettingGroup, SettingRow, Switch } from './rows';
import { updateSettings, useSettings } from './useSettings';
import './appearance.css';

export interface RadioOption<T extends string> {
  readonly value: T;
  readonly label: string;
  /** Drawn before the label. */
  readonly mark?: ReactNode;
}

/** A row of buttons of which one is chosen, as one radio group. */
function RadioChoices<T extends string>({
  name,
  value,
  options,
  onPick,
  className,
}: {
  readonly name: string;
  readonly value: T;
  readonly options: readonly RadioOption<T>[];
  readonly onPick: (value: T) => void;
  readonly className: string;
}) {
  return (
    <div className={className} role="radiogroup" aria-label={name}>
      {options.map((o) => (
        <button key={o.value} type="button" role="radio" aria-checked={o.value === value} className={o.value === value ? 'choice choice--on' : 'choice'} onClick={() => onPick(o.value)}>
          {o.mark}
          <span>{o.label}</span>
        </button>
      ))}
    </div>
  );
}

const THEME_CHOICES: readonly (readonly [ThemeChoice, string, LucideIcon])[] = [
  ['system', 'appearance.system', Monitor],
  ['light', 'appearance.light', Sun],
  ['dark', 'appearance.dark', Moon],
];

const CHECK_RADIUS: Readonly<Record<CheckStyle, string>> = { rounded: '5px', circle: '50%', square: '2px' };

const ui = () => uiStore.getState();

function ThemeGroup() {
  const theme = useUi((s) => s.theme);
  const trueBlack = useUi((s) => s.trueBlack);
  const syncAppearance = useUi((s) => s.syncAppearance);
  const seasonal = useUi((s) => s.seasonal);
  // The switch is offered only while some season decorates the program.
  const inSeason = anySeason(new Date(useNow()));
  return (
    <SettingGroup title={t('common.appearance')}>
      <SettingBlock>
        <RadioChoices
          className="appearance__themes"
          name={t('settings.theme')}
          value={theme}
          options={THEME_CHOICES.map(([value, label, Icon]) => ({ value, label: t(label), mark: <Icon size={16} aria-hidden /> }))}
          onPick={(choice) => ui().setTheme(choice)}
        />
      </SettingBlock>
      <SettingRow toggle label={t('appearance.trueBlack')} hint={t('appearance.trueBlackHint')}>
        <Switch label={t('appearance.trueBlack')} checked={trueBlack} onChange={(on) => ui().setTrueBlack(on)} />
      </SettingRow>
      {inSeason && (
        <SettingRow toggle label={t('appearance.seasonal')} hint={t('appearance.seasonalHint')}>
          <Switch label={t('appearance.seasonal')} checked={seasonal} onChange={(on) => ui().setSeasonal(on)} />
        </SettingRow>
      )}
      <SettingRow toggle label={t('settings.syncAppearanceAcrossDevices')} hint={t('settings.themeAndAccentFollowYourAccount')}>
        <Switch label={t('settings.syncAppearanceAcrossDevices')} checked={syncAppearance} onChange={(on) => ui().setSyncAppearance(on)} />
      </SettingRow>
    </SettingGroup>
  );
}

function AccentGroup() {
  const accent = useUi((s) => s.accent);
  const custom = isAccentColor(accent) ? accent : null;
  return (
    <SettingGroup title={t('common.accent')}>
      <SettingBlock>
        <RadioChoices
          className="appearance__accents"
          name={t('settings.accentColour')}
          value={accent}
          options={ACCENT_PRESETS.map((p) => ({ value: p.id, label: t(p.name), mark: <span className="appearance__dot" style={{ background: p.light.accent }} aria-hidden /> }))}
          onPick={(id) => ui().setAccent(id)}
        />
      </SettingBlock>
      <SettingRow label={t('appearance.customColour')} hint={t('appearance.customColourHint')}>
        <label className={custom ? 'appearance__custom appearance__custom--on' : 'appearance__custom'}>
          <span className="appearance__dot" style={{ background: custom ?? LIGHT_THEME.accent }} aria-hidden>
            {custom && <Check size={10} aria-hidden />}
          </span>
          <span>{custom ?? t('appearance.pickAColour')}</span>
          {/* The platform's colour picker; every picked colour applies at once. */}
          <input type="color" className="appearance__picker" aria-label={t('appearance.customColour')} value={custom ?? LIGHT_THEME.accent} onChange={(e) => ui().setAccent(e.target.value)} />
        </label>
      </SettingRow>
    </SettingGroup>
  );
}

function TickGroup() {
  const { checkStyle, checkSide } = useSettings();
  return (
    <SettingGroup title={t('common.tickBoxes')}>
      <SettingRow label={t('settings.tickBoxShape')}>
        <RadioChoices<CheckStyle>
          className="appearance__ticks"
          name={t('settings.tickBoxShape')}
          value={checkStyle}
          options={CHECK_STYLES.map((value) => ({
            value,
            label: t(CHECK_STYLE_LABEL[value]),
            mark: <span className="appearance__box" style={{ '--box-radius': CHECK_RADIUS[value] } as CSSProperties} aria-hidden />,
          }))}
          onPick={(value) => updateSettings({ checkStyle: value })}
        />
      </SettingRow>
      <SettingRow label={t('settings.tickSide')} hint={t('appearance.whichSideTheTickSitsOn')}>
        <RadioChoices<CheckSide>
          className="appearance__ticks"
          name={t('settings.tickSide')}
          value={checkSide}
          options={CHECK_SIDES.map((value) => ({ value, label: t(CHECK_SIDE_LABEL[value]) }))}
          onPick={(value) => updateSettings({ checkSide: value })}
        />
      </SettingRow>
    </SettingGroup>
  );
}

function AppIconGroup() {
  const { AppIconPicker } = pageLinks();
  return (
    <SettingGroup title={t('common.appIcon')} note={t('settings.shownInTheDockAndOn2')}>
      <SettingBlock>
        <AppIconPicker />
      </SettingBlock>
    </SettingGroup>
  );
}

/** Theme, accent, tick boxes and app icon; each choice takes effect at once. */
export function AppearancePage() {
  return (
    <>
      <ThemeGroup />
      <AccentGroup />
      <TickGroup />
      <AppIconGroup />
    </>
  );
}
