import { inDesktopShell } from '../desktop';
import { pageLinks } from '../shell';
import { InboxCard } from './InboxCard';

/** The cards that connect Quorvane with other programs; the AI agents card only inside the desktop shell. */
export function IntegrationsPage() {
  const { AgentsSettings } = pageLinks();
  return (
    <>
      <InboxCard />
      {inDesktopShell() && <AgentsSettings />}
    </>
  );
}
