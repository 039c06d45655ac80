// The general page's "Keyboard" group: the global quick-add shortcut, its switch and a recorder
// for new keys. While recording, the registered shortcut is lifted so that its keys reach here.
import { useEffect, useRef, useState } from 'react';
import {
  applyQuickAddShortcut,
  defaultQuickAddShortcut,
  formatShortcut,
  pauseQuickAddShortcut,
  setQuickAddKeys,
  setQuickAddOn,
  shortcutFromKeyEvent,
  shortcutProblem,
  useQuickAdd,
  type QuickAddError,
  type ShortcutProblem,
} from '../tray';
import { inDesktopShell } from '../desktop';
import { t } from '../i18n';
import { copyText } from '../sharing';
import { SettingBlock, SettingGroup, SettingRow, Switch } from './rows';
import './shortcut.css';

/** Keys that only modify another key: pressed alone, recording waits for the real key. */
const MODIFIER_ONLY = /^(Control|Alt|Shift|Meta|OS|AltGraph|CapsLock|Fn)/;

interface RecorderProblem {
  readonly kind: ShortcutProblem;
  readonly keys: string;
}

function problemText(problem: RecorderProblem): string {
  const keys = formatShortcut(problem.keys);
  if (problem.kind === 'reserved') return t('quickAddAnywhere.reserved', { keys });
  if (problem.kind === 'needsModifier') return t('quickAddAnywhere.needsModifierPc');
  return t('quickAddAnywhere.unsupported');
}

function errorText(error: QuickAddError, keys: string): string {
  if (error === 'taken') return t('quickAddAnywhere.taken', { keys: formatShortcut(keys) });
  if (error === 'system') return t('quickAddAnywhere.systemMac');
  return t('quickAddAnywhere.failed', { keys: formatShortcut(keys) });
}

function CopySnippet({ label, text }: { readonly label: string; readonly text: string }) {
  const [copied, setCopied] = useState(false);
  const copy = async () => setCopied(await copyText(text));
  return (
    <SettingBlock>
      <span className="setting-row__label">{label}</span>
      <div className="shortcut-snippet">
        <code className="shortcut-snippet__code">{text}</code>
        <button type="button" className="btn" onClick={() => void copy()}>
          {copied ? t('quickAddAnywhere.copied') : t('quickAddAnywhere.copy')}
        </button>
      </div>
    </SettingBlock>
  );
}

/** The recorder: while on, every key press goes to it before anything else on the page. */
function useRecorder(onKeys: (keys: string) => void) {
  const [recording, setRecording] = useState(false);
  const [problem, setProblem] = useState<RecorderProblem | null>(null);
  const keysRef = useRef(onKeys);
  keysRef.current = onKeys;

  useEffect(() => {
    if (!recording) return;
    void pauseQuickAddShortcut(true);
    const stop = () => setRecording(false);
    const onKeyDown = (event: KeyboardEvent) => {
      event.preventDefault();
      event.stopPropagation();
      const bare = !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey;
      if (event.key === 'Escape' && bare) return stop();
      if (MODIFIER_ONLY.test(event.key)) return;
      const keys = shortcutFromKeyEvent(event);
      if (keys === null) return setProblem({ kind: 'unsupported', keys: event.code });
      const found = shortcutProblem(keys);
      if (found) return setProblem({ kind: found, keys });
      setProblem(null);
      setRecording(false);
      keysRef.current(keys);
    };
    window.addEventListener('keydown', onKeyDown, true);
    window.addEventListener('blur', stop);
    return () => {
      window.removeEventListener('keydown', onKeyDown, true);
      window.removeEventListener('blur', stop);
      void pauseQuickAddShortcut(false);
    };
  }, [recording]);

  return { recording, setRecording, problem, setProblem };
}

export function QuickAddShortcutSetting() {
  const on = useQuickAdd((s) => s.on);
  const keys = useQuickAdd((s) => s.keys);
  const error = useQuickAdd((s) => s.error);
  const wayland = useQuickAdd((s) => s.wayland);
  const command = useQuickAdd((s) => s.command);
  const { recording, setRecording, problem, setProblem } = useRecorder((next) => void setQuickAddKeys(next));

  useEffect(() => {
    void applyQuickAddShortcut();
  }, []);

  if (!inDesktopShell()) return null;
  const shown = formatShortcut(keys);
  const notice = problem ? problemText(problem) : error ? errorText(error, keys) : null;

  return (
    <SettingGroup title={t('quickAddAnywhere.group')}>
      <SettingRow label={t('quickAddAnywhere.setting')} hint={recording ? t('quickAddAnywhere.recordingHintPc') : t('quickAddAnywhere.hint', { keys: shown })} toggle>
        <Switch
          checked={on}
          onChange={(next) => {
            setRecording(false);
            setProblem(null);
            void setQuickAddOn(next);
          }}
        />
      </SettingRow>
      {on && wayland ? <CopySnippet label={t('quickAddAnywhere.wayland')} text={command} /> : null}
      {on && !wayland ? (
        <SettingRow label={t('quickAddAnywhere.keys')}>
          <button type="button" className="btn shortcut-keys" aria-pressed={recording} onClick={() => setRecording(!recording)}>
            {recording ? t('quickAddAnywhere.recording') : shown}
          </button>
          <button type="button" className="btn" onClick={() => setRecording(true)}>
            {t('quickAddAnywhere.change')}
          </button>
          {keys !== defaultQuickAddShortcut && !recording ? (
            <button type="button" className="shortcut-link" onClick={() => void setQuickAddKeys(defaultQuickAddShortcut)}>
              {t('quickAddAnywhere.useDefault', { keys: formatShortcut(defaultQuickAddShortcut) })}
            </button>
          ) : null}
        </SettingRow>
      ) : null}
      {notice ? (
        <SettingBlock>
          <p className="shortcut-notice" role="alert">
            {notice}
          </p>
        </SettingBlock>
      ) : null}
      {command ? <CopySnippet label={t('quickAddAnywhere.command')} text={command} /> : null}
    </SettingGroup>
  );
}
