import { Users } from 'lucide-react';
import { t } from '../../i18n';
import type { List } from '../../model';
import { useShareFor } from '../../sharing';
import { uiStore } from '../uiStore';
import './share.css';

/** The list header's mark of a shared list: how many members are in, and the way to its share dialog. */
export function SharedMembersButton({ list, readOnly }: { readonly list: List; readonly readOnly: boolean }) {
  const share = useShareFor(list.shareId);
  const active = share ? share.members.filter((m) => m.status === 'active').length : 0;
  const label = t(readOnly ? 'share.sharedReadOnly' : 'share.sharedSettings');
  return (
    <button type="button" className="chip share-chip" aria-label={label} title={label} onClick={() => uiStore.getState().openShare(list.id)}>
      <Users size={14} aria-hidden />
      {active}
    </button>
  );
}
