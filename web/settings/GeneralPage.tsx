import { LanguageSelect, RichMessage, availableLanguages, getLocale, t } from '../i18n';
import { dateLanguage, deviceTimeZone, timeZoneOptions, type Settings } from '../model';
import { pageLinks } from '../shell';
import { useVesk } from '../store';
import { dateSample, deadlinePaceShown, startScreenChoices, startScreenPatch } from './generalRules';
import { MenuBarSwitch } from './MenuBarSwitch';
import { QuickAddShortcutSetting } from './QuickAddShortcutSetting';
import { SettingGroup, SettingRow, Switch } from './rows';
import { updateSettings, useSettings } from './useSettings';

type SwitchField = 'completionSound' | 'resolutionsInToday' | 'subtasksFirst' | 'journal' | 'donePicture' | 'printToday';

/** The plain switches, each writing the setting of the same name; the label key plus "Hint" is its hint. */
const SWITCHES: readonly (readonly [SwitchField, string])[] = [
  ['completionSound', 'common.completionSound'],
  ['resolutionsInToday', 'settings.resolutionsInToday'],
  ['subtasksFirst', 'settings.subtasksFirst'],
  ['journal', 'settings.journal'],
  ['donePicture', 'settings.donePicture'],
  ['printToday', 'settings.printToday'],
];

const HINTS: Partial<Record<string, string>> = { 'common.completionSound': 'settings.completionSoundHint' };

function SettingSwitch({ label, checked, onChange }: { readonly label: string; readonly checked: boolean; readonly onChange: (on: boolean) => void }) {
  return (
    <SettingRow toggle label={t(label)} hint={t(HINTS[label] ?? `${label}Hint`)}>
      <Switch label={t(label)} checked={checked} onChange={onChange} />
    </SettingRow>
  );
}

function setSwitch(field: SwitchField, on: boolean): void {
  updateSettings({ [field]: on });
  // Turning the sound on lets the user hear it.
  if (field === 'completionSound' && on) pageLinks().playCompletionSound();
}

const collator = () => new Intl.Collator(getLocale() || undefined);

function StartScreenSelect({ settings }: { readonly settings: Settings }) {
  const lists = useVesk((s) => s.lists);
  const choices = startScreenChoices(settings, [...lists.values()], collator().compare);
  return (
    <>
      <select className="field field--small" aria-label={t('common.startScreen')} value={choices.value} onChange={(e) => updateSettings(startScreenPatch(e.target.value))}>
        {choices.screens.map((c) => (
          <option key={c.value} value={c.value}>
            {c.label}
          </option>
        ))}
        {choices.lists.length > 0 && (
          <optgroup label={t('common.lists')}>
            {choices.lists.map((c) => (
              <option key={c.value} value={c.value}>
                {c.label}
              </option>
            ))}
          </optgroup>
        )}
      </select>
      {choices.gone && <span className="setting-row__note">{t('startScreen.listGone')}</span>}
    </>
  );
}

const DATE_ORDERS = [
  ['auto', 'common.followThisDevice'],
  ['dmy', 'common.dayFirst10Sep2027'],
  ['mdy', 'common.monthFirstSep102027'],
] as const;
const CLOCKS = [
  ['auto', 'common.followThisDevice'],
  ['12', 'common.n12Hour5pm'],
  ['24', 'common.n24Hour1700'],
] as const;

function Options({ options }: { readonly options: readonly (readonly [string, string])[] }) {
  return options.map(([value, label]) => (
    <option key={value} value={value}>
      {t(label)}
    </option>
  ));
}

function DatesGroup({ settings }: { readonly settings: Settings }) {
  // Other languages write dates their own way; the order is an English choice.
  const english = dateLanguage() === null;
  return (
    <SettingGroup title={t('common.datesAndTimes')} note={<RichMessage k="settings.dateFormatReadsAs" values={{ sample: <strong>{dateSample(settings)}</strong> }} />}>
      {english && (
        <SettingRow label={t('common.dates')}>
          <select className="field field--small" aria-label={t('common.dates')} value={settings.dateOrder} onChange={(e) => updateSettings({ dateOrder: e.target.value as Settings['dateOrder'] })}>
            <Options options={DATE_ORDERS} />
          </select>
        </SettingRow>
      )}
      <SettingRow label={t('common.clock')}>
        <select className="field field--small" aria-label={t('common.clock')} value={settings.clock} onChange={(e) => updateSettings({ clock: e.target.value as Settings['clock'] })}>
          <Options options={CLOCKS} />
        </select>
      </SettingRow>
      <SettingRow label={t('common.timeZone')} hint={t('settings.timesAreShownInThisDevices')}>
        <select className="field field--small" aria-label={t('common.defaultTimeZone')} value={settings.timeZone ?? ''} onChange={(e) => updateSettings({ timeZone: e.target.value || null })}>
          <option value="">{t('settings.thisDevicesZone', { zone: deviceTimeZone().replace(/_/g, ' ') })}</option>
          {timeZoneOptions().map((zone) => (
            <option key={zone} value={zone}>
              {zone.replace(/_/g, ' ')}
            </option>
          ))}
        </select>
      </SettingRow>
      <SettingSwitch label="settings.dayViewsShowDates" checked={settings.dayViewsShowDates} onChange={(on) => updateSettings({ dayViewsShowDates: on })} />
    </SettingGroup>
  );
}

/** Language, start screen, the everyday switches, habits and how dates and times show. */
export function GeneralPage() {
  const settings = useSettings();
  return (
    <>
      <SettingGroup>
        {availableLanguages().length > 1 && (
          <SettingRow label={t('settings.language')} hint={t('settings.languageHint')}>
            <LanguageSelect className="field field--small" />
          </SettingRow>
        )}
        <MenuBarSwitch />
        <SettingRow label={t('common.startScreen')} hint={t('settings.theScreenQuorvaneOpensOnSynced')}>
          <StartScreenSelect settings={settings} />
        </SettingRow>
        {SWITCHES.slice(0, 2).map(([field, label]) => (
          <SettingSwitch key={field} label={label} checked={settings[field]} onChange={(on) => setSwitch(field, on)} />
        ))}
        <SettingSwitch label="settings.deadlinePace" checked={deadlinePaceShown(settings)} onChange={(on) => updateSettings({ deadlinePace: on, deadlinePaceChosen: true })} />
        {SWITCHES.slice(2).map(([field, label]) => (
          <SettingSwitch key={field} label={label} checked={settings[field]} onChange={(on) => setSwitch(field, on)} />
        ))}
      </SettingGroup>
      <QuickAddShortcutSetting />
      <SettingGroup title={t('settings.habitsGroup')}>
        <SettingSwitch label="settings.habitSkipsPause" checked={settings.habitSkipsPause} onChange={(on) => updateSettings({ habitSkipsPause: on })} />
      </SettingGroup>
      <DatesGroup settings={settings} />
    </>
  );
}
