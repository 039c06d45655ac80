import { Check, Copy } from 'lucide-react';
import { useEffect, useId, useRef, useState, type ReactNode } from 'react';
import { isLinuxShell, openExternal } from '../desktop';
import { t } from '../i18n';
import { copyText } from '../sharing';
import type { AgentRecord } from './agentsStore';
import { agentEnv } from './env';
import { clientChoices, cursorInstallLink, programOf, snippetText, type ClientChoice, type SnippetKind } from './setupGuide';

const COPIED_MS = 1500;

const CHOICE_LABELS: Readonly<Record<ClientChoice, () => string>> = {
  claudeDesktop: () => 'Claude Desktop',
  claudeCode: () => 'Claude Code',
  chatgpt: () => t('agents.app.chatgpt'),
  cursor: () => 'Cursor',
  terminal: () => t('agents.app.terminal'),
  other: () => t('agents.app.other'),
};

/** A label, a copy button and the text to copy. */
function Snippet({ label, text }: { readonly label: string; readonly text: string }) {
  const labelId = useId();
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );
  const copy = async () => {
    if (!(await copyText(text))) return;
    setCopied(true);
    if (timer.current) clearTimeout(timer.current);
    timer.current = setTimeout(() => setCopied(false), COPIED_MS);
  };
  const Icon = copied ? Check : Copy;
  return (
    <div className="agents__snippet">
      <div className="agents__snippet-head">
        <span id={labelId}>{label}</span>
        <button type="button" className="btn agents__copy" aria-describedby={labelId} onClick={() => void copy()}>
          <Icon size={14} aria-hidden />
          {copied ? t('common.copied') : t('agents.copy')}
        </button>
      </div>
      <pre className="agents__code" aria-labelledby={labelId}>
        {text}
      </pre>
    </div>
  );
}

/** The program path for command lines, asked of the shell once; empty when it cannot tell. */
function useProgramPath(): string {
  const [path, setPath] = useState('');
  useEffect(() => {
    let live = true;
    agentEnv()
      .invoke('mcp_exe', {})
      .then(
        (value) => live && setPath(typeof value === 'string' ? value : ''),
        () => undefined,
      );
    return () => {
      live = false;
    };
  }, []);
  return path;
}

function ByHand({ shown, onShow, children }: { readonly shown: boolean; readonly onShow: () => void; readonly children: ReactNode }) {
  if (shown) return <>{children}</>;
  return (
    <button type="button" className="link-btn" onClick={onShow}>
      {t('agents.byHand')}
    </button>
  );
}

/** How to connect one agent, for the client the person picks. */
export function AgentSetupGuide({ agent }: { readonly agent: AgentRecord }) {
  const choices = clientChoices(isLinuxShell());
  const [choice, setChoice] = useState<ClientChoice>(choices[0] ?? 'other');
  const [failed, setFailed] = useState(false);
  const [byHand, setByHand] = useState(false);
  const program = programOf(useProgramPath());
  const selectId = useId();
  const token = agent.token;
  const snippet = (label: string, kind: SnippetKind) => <Snippet label={label} text={snippetText(kind, program, token)} />;

  const open = (target: () => Promise<void>) => {
    setFailed(false);
    target().catch(() => setFailed(true));
  };
  const addToClaude = () =>
    open(async () => {
      const path = await agentEnv().invoke('mcp_claude_extension', { token });
      if (typeof path !== 'string') throw new Error('no bundle');
      await openExternal(path, 'path');
    });
  const addToCursor = () => open(() => openExternal(cursorInstallLink(token), 'url'));

  return (
    <div className="agents__guide">
      <div className="agents__field">
        <label htmlFor={selectId}>{t('agents.appLabel')}</label>
        <select
          id={selectId}
          className="field"
          value={choice}
          onChange={(e) => {
            setChoice(e.target.value as ClientChoice);
            setByHand(false);
            setFailed(false);
          }}
        >
          {choices.map((c) => (
            <option key={c} value={c}>
              {CHOICE_LABELS[c]()}
            </option>
          ))}
        </select>
      </div>
      {choice === 'claudeDesktop' && (
        <>
          <button type="button" className="btn btn--primary" onClick={addToClaude}>
            {t('agents.addToClaude')}
          </button>
          <p className="agents__hint">{t('agents.addToClaudeHint')}</p>
          <ByHand shown={byHand} onShow={() => setByHand(true)}>
            {snippet(t('agents.setupClaudeDesktop'), 'claudeDesktop')}
          </ByHand>
        </>
      )}
      {choice === 'claudeCode' && snippet(t('agents.setupClaudeCode'), 'claudeCode')}
      {choice === 'chatgpt' && (
        <>
          <p>{t('agents.chatgptSteps')}</p>
          {snippet(t('agents.chatgptCommand'), 'chatgptCommand')}
          <ByHand shown={byHand} onShow={() => setByHand(true)}>
            {snippet(t('agents.chatgptConfig'), 'chatgptConfig')}
          </ByHand>
        </>
      )}
      {choice === 'cursor' && (
        <>
          <button type="button" className="btn btn--primary" onClick={addToCursor}>
            {t('agents.addToCursor')}
          </button>
          <p className="agents__hint">{t('agents.addToCursorHint')}</p>
        </>
      )}
      {choice === 'terminal' && (
        <>
          {snippet(t('agents.setupCodex'), 'codex')}
          {snippet(t('agents.setupGemini'), 'gemini')}
        </>
      )}
      {choice === 'other' && (
        <>
          <p>{t('agents.otherHint')}</p>
          {snippet(t('agents.address'), 'address')}
          {snippet(t('agents.token'), 'token')}
        </>
      )}
      {failed && (
        <p role="alert" className="agents__warning">
          {t('agents.openFailed')}
        </p>
      )}
      <p className="agents__hint agents__token-warning">{t('agents.tokenWarning')}</p>
    </div>
  );
}
