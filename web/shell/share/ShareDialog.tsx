// The share dialog of one list: sharing it, and once shared, its members, invitations, roles,
// changed keys and the way out (stop sharing, or leave).
import { Trash2 } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { t } from '../../i18n';
import type { List } from '../../model';
import { invite, isPublicShareKey, leaveShare, removeMember, setMemberRole, shareKeyFingerprint, shareList, trustNewKey, unshareList, useShareFor, useShares } from '../../sharing';
import type { KeyWarning, MemberRole, Share, ShareMember } from '../../sharing';
import { useVesk } from '../../store';
import { useAuth, useKeys } from '../../sync';
import { Field, IconButton } from '../../ui';
import { ask } from '../ask';
import { Avatar } from '../Avatar';
import { ModalDialog } from '../ModalDialog';
import { uiStore, useUi } from '../uiStore';
import { sameView } from '../views';
import './share.css';

/** Runs a share action; its failure is already in the share state, which the dialog shows. */
async function attempt<T>(action: Promise<T>): Promise<T | null> {
  try {
    return await action;
  } catch {
    return null;
  }
}

const ROLES: readonly MemberRole[] = ['editor', 'viewer'];
const ROLE_LABEL: Readonly<Record<MemberRole, string>> = { editor: 'share.canEdit', viewer: 'share.canView' };

function RoleChoice({ value, label, disabled, onChange }: { readonly value: MemberRole; readonly label: string; readonly disabled?: boolean; readonly onChange: (role: MemberRole) => void }) {
  return (
    <select className="field share__role" aria-label={label} value={value} disabled={disabled} onChange={(e) => onChange(e.target.value as MemberRole)}>
      {ROLES.map((role) => (
        <option key={role} value={role}>
          {t(ROLE_LABEL[role])}
        </option>
      ))}
    </select>
  );
}

const displayName = (m: { readonly name: string | null; readonly email: string | null }): string => m.name || m.email || t('common.someone');

function statusText(m: ShareMember): string | null {
  if (m.status === 'invited') return t('share.invited');
  if (m.status === 'pending_key') return t('share.waitingForKey');
  return null;
}

function NotShared({ list, onClose }: { readonly list: List; readonly onClose: () => void }) {
  const signedIn = useAuth((s) => s.user !== null);
  const unlocked = useKeys((s) => s.status === 'unlocked');
  const busy = useShares((s) => s.busy);
  const start = async () => {
    if (!signedIn) {
      onClose();
      uiStore.getState().setSettingsOpen(true, 'account');
      return;
    }
    const id = await attempt(shareList(list.id));
    if (id === null) return;
    uiStore.getState().setView({ kind: 'list', id });
    uiStore.getState().openShare(id);
  };
  return (
    <>
      <p className="share__explain">{t(list.bucket ? 'share.shareThisBucketItem' : 'share.shareThisListWithAPartner')}</p>
      <footer className="share__actions">
        <span className="share__spacer" />
        <button type="button" className="btn" onClick={onClose}>
          {t('common.cancel')}
        </button>
        <button type="button" className="btn btn--primary" disabled={busy || (signedIn && !unlocked)} onClick={() => void start()}>
          {t('share.shareThisList')}
        </button>
      </footer>
    </>
  );
}

function KeyWarningRow({ warning }: { readonly warning: KeyWarning }) {
  const busy = useShares((s) => s.busy);
  return (
    <div className="share__warning" role="alert">
      <p>{t('share.keyChanged', { name: displayName(warning), fingerprint: warning.fingerprint })}</p>
      <button type="button" className="btn" disabled={busy} onClick={() => void attempt(trustNewKey(warning))}>
        {t('share.itsThem')}
      </button>
    </div>
  );
}

async function removeAsking(share: Share, m: ShareMember): Promise<void> {
  const answer = await ask({
    title: t('share.removeMember', { name: displayName(m) }),
    message: t(m.status === 'active' ? 'share.removedMemberSeesNoFutureChanges' : 'share.theInvitationIsWithdrawn'),
    confirmLabel: t('share.remove'),
    danger: true,
  });
  if (answer !== false) await attempt(removeMember(share.id, m.userId ?? m.email));
}

function MemberRow({ share, member, me, owns }: { readonly share: Share; readonly member: ShareMember; readonly me: string | null; readonly owns: boolean }) {
  const busy = useShares((s) => s.busy);
  const name = displayName(member);
  const status = statusText(member);
  return (
    <li className="share__member">
      <Avatar name={member.name} email={member.email} picture={member.avatarUrl} size={30} />
      <div className="share__who">
        <span className="share__name">
          {name}
          {member.userId === me && <span className="share__you"> {t('share.you')}</span>}
        </span>
        {member.name && <span className="share__email">{member.email}</span>}
        {status && <span className="share__status">{status}</span>}
        {member.status === 'pending_key' && !member.publicKey && <span className="share__status">{t('share.theyHaveNotOpenedTheApp')}</span>}
      </div>
      {owns && (
        <>
          {member.userId && <RoleChoice value={member.role} label={t('share.roleOf', { name })} disabled={busy} onChange={(role) => void attempt(setMemberRole(share.id, member.userId!, role))} />}
          <IconButton label={t('share.removeName', { name })} icon={Trash2} disabled={busy} onClick={() => void removeAsking(share, member)} />
        </>
      )}
    </li>
  );
}

function InviteForm({ share }: { readonly share: Share }) {
  const busy = useShares((s) => s.busy);
  const [email, setEmail] = useState('');
  const [role, setRole] = useState<MemberRole>('editor');
  const [invited, setInvited] = useState<string | null>(null);
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const address = email.trim();
    if (!address) return;
    setInvited(null);
    if ((await attempt(invite(share.id, address, role).then(() => true))) === null) return;
    setInvited(address);
    setEmail('');
  };
  return (
    <form className="share__invite" onSubmit={(e) => void submit(e)}>
      <Field label={t('share.inviteByEmail')} control={<input className="field" type="email" autoComplete="off" value={email} onChange={(e) => setEmail(e.target.value)} />} />
      <RoleChoice value={role} label={t('share.role')} onChange={setRole} />
      <button type="submit" className="btn btn--primary" disabled={busy || !email.trim()}>
        {t('share.invite')}
      </button>
      {invited && (
        <p className="share__note" role="status">
          {t('share.invitedTheyWillSeeItAs', { email: invited, role: t(ROLE_LABEL[role]) })}
        </p>
      )}
    </form>
  );
}

function Shared({ list, share, onClose }: { readonly list: List; readonly share: Share; readonly onClose: () => void }) {
  const me = useAuth((s) => s.user?.id ?? null);
  const warnings = useShares((s) => s.warnings);
  const busy = useShares((s) => s.busy);
  const ownKey = useKeys((s) => s.shareKeys?.publicKey);
  const owns = share.role === 'owner';
  const owner: ShareMember = {
    userId: share.ownerId,
    email: share.ownerEmail ?? '',
    name: share.ownerName,
    avatarUrl: share.ownerAvatarUrl,
    role: 'editor',
    status: 'active',
    acceptedAt: null,
    publicKey: null,
  };

  const stop = async () => {
    const answer = await ask({ title: t('share.stopSharingThisList'), message: t('share.stopSharingKeepsPrivateCopy'), confirmLabel: t('share.stopSharing'), danger: true });
    if (answer === false) return;
    const id = await attempt(unshareList(list.id));
    if (id === null) return;
    onClose();
    uiStore.getState().setView({ kind: 'list', id });
  };
  const leave = async () => {
    const answer = await ask({ title: t('share.leaveThisList'), message: t('share.theListGoesFromYourDevices'), confirmLabel: t('share.leave2'), danger: true });
    if (answer === false) return;
    if ((await attempt(leaveShare(share.id).then(() => true))) === null) return;
    onClose();
    if (sameView(uiStore.getState().view, { kind: 'list', id: list.id })) uiStore.getState().setView({ kind: 'smart', id: 'inbox' });
  };

  return (
    <>
      {warnings
        .filter((w) => w.shareId === share.id)
        .map((w) => (
          <KeyWarningRow key={`${w.userId}:${w.publicKey}`} warning={w} />
        ))}
      <ul className="share__members" aria-label={t('share.members')}>
        <li className="share__member">
          <Avatar name={owner.name} email={owner.email} picture={owner.avatarUrl} size={30} />
          <div className="share__who">
            <span className="share__name">
              {displayName(owner)}
              {owner.userId === me && <span className="share__you"> {t('share.you')}</span>}
            </span>
            {owner.name && owner.email && <span className="share__email">{owner.email}</span>}
          </div>
          <span className="share__owner">{t('share.owner')}</span>
        </li>
        {share.members
          .filter((m) => m.userId !== share.ownerId)
          .map((m) => (
            <MemberRow key={m.userId ?? m.email} share={share} member={m} me={me} owns={owns} />
          ))}
      </ul>
      {owns && <InviteForm share={share} />}
      {owns && isPublicShareKey(ownKey) && <p className="share__fingerprint">{t('share.yourKeyFingerprint', { fingerprint: shareKeyFingerprint(ownKey) })}</p>}
      <footer className="share__actions">
        {owns ? (
          <button type="button" className="btn btn--danger" disabled={busy} onClick={() => void stop()}>
            {t('share.stopSharing')}
          </button>
        ) : (
          <button type="button" className="btn btn--danger" disabled={busy} onClick={() => void leave()}>
            {t('share.leaveThisList')}
          </button>
        )}
        <span className="share__spacer" />
        <button type="button" className="btn btn--primary" onClick={onClose}>
          {t('common.done')}
        </button>
      </footer>
    </>
  );
}

/** Mounted once by the frame; shows itself for the list the UI store names. */
export function ShareDialog() {
  const listId = useUi((s) => s.shareListId);
  const list = useVesk((s) => (listId ? s.lists.get(listId) : undefined));
  const live = list && !list.deleted ? list : null;
  const share = useShareFor(live?.shareId);
  const error = useShares((s) => s.error);
  const close = () => uiStore.getState().openShare(null);
  const open = live !== null;
  const title = live ? (live.shareId ? t('share.sharing', { name: live.name }) : t('share.shareThisList')) : undefined;
  return (
    <ModalDialog open={open} title={title} width={460} className="dialog--share" staysOpen onClose={close}>
      {live && (live.shareId ? share ? <Shared list={live} share={share} onClose={close} /> : <p className="share__explain">{t('share.loading')}</p> : <NotShared list={live} onClose={close} />)}
      {open && error && (
        <p className="share__error" role="alert">
          {error}
        </p>
      )}
    </ModalDialog>
  );
}
