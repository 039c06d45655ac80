// The sidebar's note of shares that wait on this account: invitations to answer, and lists joined
// whose key the owner's program has not handed over yet.
import { memo } from 'react';
import { t } from '../../i18n';
import { acceptInvitation, declineInvitation, useShares } from '../../sharing';
import type { Share } from '../../sharing';
import { store } from '../../store';
import { Avatar } from '../Avatar';
import { uiStore } from '../uiStore';
import './share.css';

const ownerOf = (share: Share): string => share.ownerName || share.ownerEmail || t('common.someone');

async function accept(share: Share): Promise<void> {
  try {
    await acceptInvitation(share.id);
  } catch {
    return; // the share state holds the failure, and the invitation stays
  }
  const list = store.getState().lists.get(share.id);
  const ui = uiStore.getState();
  if (list && !list.deleted) ui.setView({ kind: 'list', id: list.id });
  else ui.setPage(share.kind === 'bucket' ? 'bucket' : 'lists');
  if (!list || list.deleted) ui.showToast(t(share.kind === 'bucket' ? 'share.joinedBucketAppearsOnceItsKey' : 'share.joinedListAppearsOnceKeyArrives'));
}

function Waiting({ share }: { readonly share: Share }) {
  return (
    <li className="invites__item">
      <Avatar name={share.ownerName} email={share.ownerEmail} picture={share.ownerAvatarUrl} size={24} />
      <div className="invites__body">
        <p className="invites__text">{t(share.kind === 'bucket' ? 'share.joinedWaitingBucket' : 'share.joinedWaiting', { title: share.title, owner: ownerOf(share) })}</p>
        <p className="invites__hint">{t('share.theListIsEncryptedWithIts')}</p>
      </div>
    </li>
  );
}

function Invited({ share, busy }: { readonly share: Share; readonly busy: boolean }) {
  return (
    <li className="invites__item">
      <Avatar name={share.ownerName} email={share.ownerEmail} picture={share.ownerAvatarUrl} size={24} />
      <div className="invites__body">
        <p className="invites__text">{t(share.kind === 'bucket' ? 'share.invitedYouBucket' : 'share.invitedYou', { title: share.title, owner: ownerOf(share) })}</p>
        <div className="invites__buttons">
          <button type="button" className="btn btn--primary" disabled={busy} onClick={() => void accept(share)}>
            {t('common.accept')}
          </button>
          <button type="button" className="btn" disabled={busy} onClick={() => void declineInvitation(share.id).catch(() => undefined)}>
            {t('common.decline')}
          </button>
        </div>
      </div>
    </li>
  );
}

export const ShareInvitesNote = memo(function ShareInvitesNote() {
  const shares = useShares((s) => s.shares);
  const busy = useShares((s) => s.busy);
  const waiting = shares.filter((s) => s.status === 'pending_key');
  const invited = shares.filter((s) => s.status === 'invited');
  if (waiting.length === 0 && invited.length === 0) return null;
  return (
    <ul className="invites" aria-label={t('share.invitations')}>
      {waiting.map((s) => (
        <Waiting key={s.id} share={s} />
      ))}
      {invited.map((s) => (
        <Invited key={s.id} share={s} busy={busy} />
      ))}
    </ul>
  );
});
