import { Bot } from 'lucide-react';
import { useId, useState, type FormEvent } from 'react';
import { formatNumber, t } from '../i18n';
import { formatDateShort, toDateStr, type List } from '../model';
import { useVesk } from '../store';
import { AccessEditor } from './AccessEditor';
import { accessOf, accessSummary, NEW_AGENT_ACCESS, type AgentAccessChoice } from './accessForm';
import { AgentSetupGuide } from './AgentSetupGuide';
import { addAgent, removeAgent, setAgentsEnabled, updateAgent, useAgents, type AgentRecord } from './agentsStore';
import { AGENT_CHANGES_PER_DAY, AGENT_NEW_TASKS_PER_DAY, MCP_PORT } from './constants';
import './agents.css';

function lastUse(agent: AgentRecord): string {
  return agent.lastUsedAt === null ? t('agents.neverUsed') : t('agents.lastUsed', { when: formatDateShort(toDateStr(agent.lastUsedAt)) });
}

interface AgentRowProps {
  readonly agent: AgentRecord;
  readonly lists: ReadonlyMap<string, List>;
  readonly guideOpen: boolean;
  readonly onGuide: (open: boolean) => void;
}

function AgentRow({ agent, lists, guideOpen, onGuide }: AgentRowProps) {
  const [editing, setEditing] = useState(false);
  const nameId = useId();
  const summary = accessSummary(agent, lists);
  return (
    <div className="setting-block setting-block--more agents__agent" role="group" aria-labelledby={nameId}>
      <div className="agents__agent-head">
        <div className="agents__agent-text">
          <span id={nameId} className="setting-row__label">
            {agent.name}
          </span>
          <span className="setting-row__hint">
            {t(summary.key, summary.count === undefined ? undefined : { count: summary.count })} · {lastUse(agent)}
          </span>
        </div>
        <div className="agents__agent-buttons">
          <button type="button" className="btn" aria-expanded={editing} onClick={() => setEditing(!editing)}>
            {t('agents.access')}
          </button>
          <button type="button" className="btn" aria-expanded={guideOpen} onClick={() => onGuide(!guideOpen)}>
            {t('agents.setup')}
          </button>
          <button type="button" className="btn btn--danger" onClick={() => void removeAgent(agent.id)}>
            {t('common.remove')}
          </button>
        </div>
      </div>
      {editing && <AccessEditor access={accessOf(agent, lists)} lists={lists} onChange={(access) => updateAgent(agent.id, access)} />}
      {guideOpen && <AgentSetupGuide agent={agent} />}
    </div>
  );
}

function NewAgentForm({ lists, onAdded }: { readonly lists: ReadonlyMap<string, List>; readonly onAdded: (id: string) => void }) {
  const [name, setName] = useState('');
  const [access, setAccess] = useState<AgentAccessChoice>(NEW_AGENT_ACCESS);
  const blocked = access.lists !== null && access.lists.length === 0;
  const submit = (e: FormEvent) => {
    e.preventDefault();
    if (blocked) return;
    void addAgent(name, access).then((added) => onAdded(added.id));
    setName('');
    setAccess(NEW_AGENT_ACCESS);
  };
  return (
    <form className="setting-block setting-block--more agents__new" onSubmit={submit}>
      <div className="agents__new-row">
        <input className="field" value={name} placeholder={t('agents.namePlaceholder')} aria-label={t('agents.namePlaceholder')} onChange={(e) => setName(e.target.value)} />
        <button type="submit" className="btn btn--primary" disabled={blocked}>
          {t('agents.add')}
        </button>
      </div>
      <AccessEditor access={access} lists={lists} onChange={setAccess} />
    </form>
  );
}

/** The agents card of the integrations page: the switch, the agents with their access and guides, a new one. */
export function AgentsSettings() {
  const on = useAgents((s) => s.on);
  const agents = useAgents((s) => s.agents);
  const error = useAgents((s) => s.error);
  const lists = useVesk((s) => s.lists);
  const [guideFor, setGuideFor] = useState<string | null>(null);
  const titleId = useId();
  return (
    <section className="setting-group agents" aria-labelledby={titleId}>
      <h3 id={titleId} className="setting-group__title">
        {t('agents.title')}
      </h3>
      <div className="setting-group__card">
        <label className="setting-row setting-row--toggle">
          <Bot size={18} aria-hidden className="agents__icon" />
          <span className="setting-row__text">
            <span className="setting-row__label">{t('agents.allow')}</span>
            <span className="setting-row__hint">{t('agents.hint')}</span>
          </span>
          <input type="checkbox" role="switch" className="switch" checked={on} onChange={(e) => void setAgentsEnabled(e.target.checked)} />
        </label>
        {on && (
          <>
            <div className="setting-block setting-block--more">
              <p className="agents__hint">{t('agents.allowance', { changes: formatNumber(AGENT_CHANGES_PER_DAY), limit: formatNumber(AGENT_NEW_TASKS_PER_DAY) })}</p>
              {error !== null && (
                <p role="alert" className="agents__warning">
                  {t('agents.portTaken', { port: MCP_PORT })}
                </p>
              )}
            </div>
            {agents.length === 0 && (
              <div className="setting-block">
                <p>{t('agents.none')}</p>
              </div>
            )}
            {agents.map((agent) => (
              <AgentRow key={agent.id} agent={agent} lists={lists} guideOpen={guideFor === agent.id} onGuide={(open) => setGuideFor(open ? agent.id : null)} />
            ))}
            <NewAgentForm lists={lists} onAdded={setGuideFor} />
          </>
        )}
      </div>
    </section>
  );
}
